/*
 * Declares the four router uses and the page's pictures and labels. The implementation reaches a
 * mode's four widgets through the private Mode bundle. Adding a mode takes a new enum value, four
 * widgets, a case in mode() and an entry in kUses.
 */
#pragma once
// The Mode page of the advanced settings window: the four ways the router can be used, with the
// one in use lit (its picture on, its name and description in bold) and the others dark.
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/PageControl.h"
#include "kit/Picture.h"

#include <optional>

namespace ui {

enum class RouterUse { Router, EthernetAdapter, Hotspot, WirelessAdapter };

class ModePage {
  public:
    explicit ModePage(kit::TabSheet& sheet);

    void light(RouterUse use);
    // Empty until light is called for the first time; the constructor does not set it.
    std::optional<RouterUse> lit() const { return lit_; }

  private:
    // Declared before the widgets because members initialize in declaration order and every widget
    // initializer calls sheet_.form(). Below them, the reference would still be unbound when those
    // calls run.
    kit::TabSheet& sheet_;

  public:
    // Two modes per row, each a picture beside its name and description.
    kit::Picture ImageEthRouterOn{
        sheet_.form(), {"ImageEthRouterOn", {14, 20, 32, 32}, kit::kAnchorLeft, &sheet_}};
    // The "on" and "off" pictures of a mode share one rectangle; light keeps exactly one of them
    // visible.
    kit::Picture ImageEthRouterOff{
        sheet_.form(), {"ImageEthRouterOff", {14, 20, 32, 32}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabEthRouter{sheet_.form(),
                            {"LabEthRouter", {54, 22, 190, 12}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabEthRouterDesc{sheet_.form(),
                                {"LabEthRouterDesc", {54, 38, 190, 40}, kit::kAnchorLeft, &sheet_}};
    kit::Picture ImageEthAdapterOn{
        sheet_.form(), {"ImageEthAdapterOn", {264, 20, 32, 32}, kit::kAnchorLeft, &sheet_}};
    kit::Picture ImageEthAdapterOff{
        sheet_.form(), {"ImageEthAdapterOff", {264, 20, 32, 32}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabEthAdapter{sheet_.form(),
                             {"LabEthAdapter", {304, 22, 190, 12}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabEthAdapterDesc{
        sheet_.form(), {"LabEthAdapterDesc", {304, 38, 190, 40}, kit::kAnchorLeft, &sheet_}};
    kit::Picture ImageWirelessHotspotOn{
        sheet_.form(), {"ImageWirelessHotspotOn", {14, 140, 32, 32}, kit::kAnchorLeft, &sheet_}};
    kit::Picture ImageWirelessHotspotOff{
        sheet_.form(), {"ImageWirelessHotspotOff", {14, 140, 32, 32}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabWirelessHotspot{
        sheet_.form(), {"LabWirelessHotspot", {54, 142, 190, 12}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabWirelessHotspotDesc{
        sheet_.form(), {"LabWirelessHotspotDesc", {54, 158, 190, 40}, kit::kAnchorLeft, &sheet_}};
    kit::Picture ImageWirelessAdapterOn{
        sheet_.form(), {"ImageWirelessAdapterOn", {264, 140, 32, 32}, kit::kAnchorLeft, &sheet_}};
    kit::Picture ImageWirelessAdapterOff{
        sheet_.form(), {"ImageWirelessAdapterOff", {264, 140, 32, 32}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabWirelessAdapter{
        sheet_.form(), {"LabWirelessAdapter", {304, 142, 190, 12}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabWirelessAdapterDesc{
        sheet_.form(), {"LabWirelessAdapterDesc", {304, 158, 190, 40}, kit::kAnchorLeft, &sheet_}};

  private:
    // Holds references to the page's own members, so copying it is cheap, and it is valid only
    // while the page lives.
    struct Mode {
        kit::Picture& on;
        kit::Picture& off;
        kit::Label& name;
        kit::Label& description;
    };
    // Not const because it hands out mutable references to the widgets.
    Mode mode(RouterUse use);

    std::optional<RouterUse> lit_;
};

} // namespace ui
