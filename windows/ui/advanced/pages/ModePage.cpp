/*
 * Maps each RouterUse to its pair of pictures and its two labels, and lights one mode. The
 * constructor leaves every mode dark. light lights only the chosen mode and remembers it in lit_.
 */
#include "ui/advanced/pages/ModePage.h"

namespace ui {

namespace {
// Every RouterUse value is listed, so light visits each mode and leaves none in an old state.
constexpr RouterUse kUses[] = {RouterUse::Router, RouterUse::EthernetAdapter, RouterUse::Hotspot,
                               RouterUse::WirelessAdapter};
} // namespace

ModePage::ModePage(kit::TabSheet& sheet) : sheet_(sheet) {
    for (RouterUse use : kUses) {
        Mode shown = mode(use);
        shown.on.setImageIndex(0);
        shown.off.setImageIndex(1);
        // Only the "on" picture is hidden, so each mode starts with its "off" picture showing.
        shown.on.hide();
    }
}

ModePage::Mode ModePage::mode(RouterUse use) {
    switch (use) {
    case RouterUse::Router:
        return {ImageEthRouterOn, ImageEthRouterOff, LabEthRouter, LabEthRouterDesc};
    case RouterUse::EthernetAdapter:
        return {ImageEthAdapterOn, ImageEthAdapterOff, LabEthAdapter, LabEthAdapterDesc};
    case RouterUse::Hotspot:
        return {ImageWirelessHotspotOn, ImageWirelessHotspotOff, LabWirelessHotspot,
                LabWirelessHotspotDesc};
    case RouterUse::WirelessAdapter:
        break;
    }
    // WirelessAdapter, and any value outside the enum, falls through to this return.
    return {ImageWirelessAdapterOn, ImageWirelessAdapterOff, LabWirelessAdapter,
            LabWirelessAdapterDesc};
}

void ModePage::light(RouterUse use) {
    for (RouterUse each : kUses) {
        const bool on = each == use;
        Mode shown = mode(each);
        shown.on.setVisible(on);
        shown.off.setVisible(!on);
        shown.name.setBold(on);
        shown.description.setBold(on);
    }
    lit_ = use;
}

} // namespace ui
