#pragma once
// The Ethernet WAN page of the advanced settings window: the connection type (automatic IP,
// static IP, PPPoE), the DNS server, the static addresses and the PPPoE account, sent together
// with set_wan_info. The PPPoE dialog holds the further PPPoE settings.
#include "channel/Channel.h"
#include "kit/Button.h"
#include "kit/CheckBox.h"
#include "kit/DottedAddressEdit.h"
#include "kit/Edit.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/PageControl.h"
#include "kit/RadioButton.h"
#include "ui/advanced/AdvancedPage.h"
#include "ui/edits/PppoeAdvancedSettings.h"
#include "ui/texts/MessageCatalogue.h"
#include "ui/texts/MessageTextHost.h"

namespace ui {

class WanPageHost : public AdvancedPageHost, public MessageTextHost {};

class WanPage {
  public:
    // Its handlers only show and hide controls or send on the user's click, so the window's
    // loading and full-refresh flags hold nothing back here; its closings drop a late read.
    WanPage(kit::TabSheet& sheet, channel::Channel& channel, const MessageCatalogue& catalogue,
            WanPageHost& host, AdvancedFlags& flags, TFormPPPoEAdvancedSettings& pppoe);

    static constexpr int kTypeGroup = 1;
    static constexpr int kDnsGroup = 2;

  private:
    static constexpr unsigned kTopLeft = kit::kAnchorLeft | kit::kAnchorTop;
    static constexpr int kLabelLeft = 10;
    static constexpr int kFieldLeft = 170;
    static constexpr int kLabelWidth = 155;
    kit::TabSheet& sheet_;

  public:
    kit::Label LabWANType{sheet_.form(),
                          {"LabWANType", {kLabelLeft, 12, kLabelWidth, 10}, kTopLeft, &sheet_}};
    kit::RadioButton RBWANAutomatic{
        sheet_.form(), {"RBWANAutomatic", {kFieldLeft, 11, 90, 10}, kTopLeft, &sheet_}, kTypeGroup};
    kit::RadioButton RBWANStatic{
        sheet_.form(), {"RBWANStatic", {265, 11, 90, 10}, kTopLeft, &sheet_}, kTypeGroup};
    kit::RadioButton RBWANPPPoE{
        sheet_.form(), {"RBWANPPPoE", {360, 11, 60, 10}, "PPPoE", kTopLeft, &sheet_}, kTypeGroup};
    kit::Label LabDNSAuto{sheet_.form(),
                          {"LabDNSAuto", {kLabelLeft, 30, kLabelWidth, 18}, kTopLeft, &sheet_}};
    kit::RadioButton RBDNSAutoYes{
        sheet_.form(), {"RBDNSAutoYes", {kFieldLeft, 29, 50, 10}, kTopLeft, &sheet_}, kDnsGroup};
    kit::RadioButton RBDNSAutoNo{
        sheet_.form(), {"RBDNSAutoNo", {225, 29, 50, 10}, kTopLeft, &sheet_}, kDnsGroup};
    kit::Label LabWANIPAddr{sheet_.form(),
                            {"LabWANIPAddr", {kLabelLeft, 50, kLabelWidth, 10}, kTopLeft, &sheet_}};
    kit::DottedAddressEdit WANIPAddrMemo{
        sheet_.form(), {"WANIPAddrMemo", {kFieldLeft, 48, 100, 12}, kTopLeft, &sheet_}};
    kit::Label LabWANMask{sheet_.form(),
                          {"LabWANMask", {kLabelLeft, 66, kLabelWidth, 10}, kTopLeft, &sheet_}};
    kit::DottedAddressEdit WANMaskMemo{
        sheet_.form(), {"WANMaskMemo", {kFieldLeft, 64, 100, 12}, kTopLeft, &sheet_}};
    kit::Label LabGateway{sheet_.form(),
                          {"LabGateway", {kLabelLeft, 82, kLabelWidth, 10}, kTopLeft, &sheet_}};
    kit::DottedAddressEdit GatewayMemo{
        sheet_.form(), {"GatewayMemo", {kFieldLeft, 80, 100, 12}, kTopLeft, &sheet_}};
    kit::Label LabDNS1Static{
        sheet_.form(), {"LabDNS1Static", {kLabelLeft, 98, kLabelWidth, 10}, kTopLeft, &sheet_}};
    kit::DottedAddressEdit DNS1StaticMemo{
        sheet_.form(), {"DNS1StaticMemo", {kFieldLeft, 96, 100, 12}, kTopLeft, &sheet_}};
    kit::Label LabDNS1Auto{sheet_.form(),
                           {"LabDNS1Auto", {kLabelLeft, 50, kLabelWidth, 10}, kTopLeft, &sheet_}};
    kit::DottedAddressEdit DNS1AutoMemo{
        sheet_.form(), {"DNS1AutoMemo", {kFieldLeft, 48, 100, 12}, kTopLeft, &sheet_}};
    kit::Label LabPPPoEUserName{
        sheet_.form(), {"LabPPPoEUserName", {kLabelLeft, 68, kLabelWidth, 10}, kTopLeft, &sheet_}};
    kit::Edit EdtPPPoEUserName{sheet_.form(),
                               {"EdtPPPoEUserName", {kFieldLeft, 66, 120, 12}, kTopLeft, &sheet_}};
    kit::Label LabPPPoEPassword{
        sheet_.form(), {"LabPPPoEPassword", {kLabelLeft, 84, kLabelWidth, 10}, kTopLeft, &sheet_}};
    kit::Edit PasswordEdtPPPoEPassword{
        sheet_.form(), {"PasswordEdtPPPoEPassword", {kFieldLeft, 82, 120, 12}, kTopLeft, &sheet_}};
    kit::Edit EdtPPPoEPassword{sheet_.form(),
                               {"EdtPPPoEPassword", {kFieldLeft, 82, 120, 12}, kTopLeft, &sheet_}};
    kit::CheckBox RBShowPassword{sheet_.form(),
                                 {"RBShowPassword", {296, 83, 110, 10}, kTopLeft, &sheet_}};
    kit::Label LabMoreConfig{sheet_.form(),
                             {"LabMoreConfig", {kFieldLeft, 100, 120, 10}, kTopLeft, &sheet_}};
    kit::Button btnWANApply{sheet_.form(), {"btnWANApply", {356, 255, 64, 14}, kTopLeft, &sheet_}};

    // The full refresh, on its worker thread: get_wan_info, the page and the PPPoE dialog
    // filled on the UI thread, then the page is ready and the type handler runs once.
    void refreshFromRouter();
    // The window closed: the page waits for the next full refresh.
    void windowClosed();
    bool ready() const { return ready_; }

    void RBWANAutomaticClick();
    void RBShowPasswordClick();
    void EdtPPPoEPasswordExit();
    void PasswordEdtPPPoEPasswordExit();
    void LabMoreConfigClick();
    void btnWANApplyClick();

  private:
    void fill(bool read, const channel::WanSettings& wan);
    void showPasswordField();
    // The settings Apply sends for the checked type; false when a field was refused.
    bool settingsToSend(channel::WanSettings& wan);

    channel::Channel& channel_;
    const MessageCatalogue& catalogue_;
    WanPageHost& host_;
    TFormPPPoEAdvancedSettings& pppoe_;
    const AdvancedFlags& flags_;
    bool ready_ = false;
    bool routerValuesShown_ = false; // the last read succeeded and filled the page
};

} // namespace ui
