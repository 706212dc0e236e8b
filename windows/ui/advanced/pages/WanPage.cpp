/*
 * Shows and applies the router's WAN connection. refreshFromRouter reads the settings on the page
 * worker and posts fill, then RBWANAutomaticClick shows only the controls of the chosen connection
 * type. The PPPoE password lives in a plain edit and a masked edit, which are copied into each
 * other on exit and swapped by RBShowPassword. Applying builds a fresh WanSettings from the page
 * and the PPPoE dialog, and is refused until a read has succeeded in the current opening.
 */
#include "ui/advanced/pages/WanPage.h"

#include "channel/Address.h"
#include "kit/EventLoop.h"
#include "ui/advanced/PageWorker.h"
#include "ui/edits/AddressValidation.h"
#include "ui/notices/Mesg2.h"

#include <initializer_list>

namespace ui {

namespace {

// Applies to the user name and to both password edits.
constexpr int kTextCapacity = 64;

void setVisible(std::initializer_list<kit::Control*> controls, bool visible) {
    for (kit::Control* control : controls)
        control->setVisible(visible);
}

} // namespace

WanPage::WanPage(kit::TabSheet& sheet, channel::Channel& channel, const MessageCatalogue& catalogue,
                 WanPageHost& host, AdvancedFlags& flags, TFormPPPoEAdvancedSettings& pppoe)
    : sheet_(sheet), channel_(channel), catalogue_(catalogue), host_(host), pppoe_(pppoe),
      flags_(flags) {
    // Defaults shown before any read.
    RBWANAutomatic.setChecked(true);
    RBDNSAutoYes.setChecked(true);
    for (kit::Edit* text : {&EdtPPPoEUserName, &PasswordEdtPPPoEPassword, &EdtPPPoEPassword})
        text->setMaxLength(kTextCapacity);
    PasswordEdtPPPoEPassword.setMasked(true);
    LabMoreConfig.setHandCursor(true);

    // All five radio buttons share one handler, which works from the checked states rather than
    // from the sender.
    for (kit::RadioButton* box :
         {&RBWANAutomatic, &RBWANStatic, &RBWANPPPoE, &RBDNSAutoYes, &RBDNSAutoNo})
        box->onClick = [this] { RBWANAutomaticClick(); };
    RBShowPassword.onClick = [this] { RBShowPasswordClick(); };
    EdtPPPoEPassword.onExit = [this] { EdtPPPoEPasswordExit(); };
    PasswordEdtPPPoEPassword.onExit = [this] { PasswordEdtPPPoEPasswordExit(); };
    LabMoreConfig.onClick = [this] { LabMoreConfigClick(); };
    btnWANApply.onClick = [this] { btnWANApplyClick(); };
}

void WanPage::refreshFromRouter() {
    // The opening is taken before the blocking read so the posted task can tell whether the window
    // closed meanwhile.
    const unsigned opening = workerOpening(flags_);
    const bool read = channel_.sendCommand_WANInfo(channel::kDirectionGet);
    // The snapshot is copied on the worker, so the posted task carries its own values.
    const channel::WanSettings wan = channel_.snapshot().wan;
    kit::post([this, read, wan, opening] {
        // A read that ended as the window closed belongs to that opening, not the next.
        if (flags_.closings != opening) return;
        fill(read, wan);
        ready_ = true;
        // A failed read still makes the page usable (ready_), but Apply stays refused.
        routerValuesShown_ = read;
        RBWANAutomaticClick();
    });
}

void WanPage::windowClosed() {
    ready_ = false;
    routerValuesShown_ = false;
}

void WanPage::fill(bool read, const channel::WanSettings& wan) {
    // A failed read shows the defaults and leaves the text fields as they were.
    if (!read) {
        RBWANAutomatic.setChecked(true);
        RBDNSAutoYes.setChecked(true);
        return;
    }
    (wan.wanType == channel::kWanPppoe    ? RBWANPPPoE
     : wan.wanType == channel::kWanStatic ? RBWANStatic
                                          : RBWANAutomatic)
        .setChecked(true);
    (wan.wan_dnsenable_x != 0 ? RBDNSAutoYes : RBDNSAutoNo).setChecked(true);
    // For automatic, the page shows the addresses the router obtained; for static and PPPoE, it
    // shows the configured _x values.
    const bool configured = wan.wanType != channel::kWanAutomatic;
    WANIPAddrMemo.setText(channel::AddressToText(configured ? wan.wan_ipaddr_x : wan.wan_ipaddr));
    WANMaskMemo.setText(channel::AddressToText(configured ? wan.wan_netmask_x : wan.wan_netmask));
    GatewayMemo.setText(channel::AddressToText(configured ? wan.wan_gateway_x : wan.wan_gateway));
    // Both DNS fields show the same router value; settingsToSend reads back whichever one the
    // chosen type uses.
    DNS1StaticMemo.setText(channel::AddressToText(wan.wan_dns1));
    DNS1AutoMemo.setText(channel::AddressToText(wan.wan_dns1));
    EdtPPPoEUserName.setText(wan.wan_pppoe_username);
    EdtPPPoEPassword.setText(wan.wan_pppoe_passwd);
    PasswordEdtPPPoEPassword.setText(wan.wan_pppoe_passwd);
    pppoe_.fillFromRouter(wan);
}

void WanPage::RBWANAutomaticClick() {
    if (!ready_) return;
    const bool isStatic = RBWANStatic.checked();
    const bool pppoe = RBWANPPPoE.checked();
    // For example, Automatic with DNS "No" shows the DNS radios plus DNS1AutoMemo, while Static
    // shows only the four address rows.
    setVisible({&LabDNSAuto, &RBDNSAutoYes, &RBDNSAutoNo}, !isStatic);
    setVisible({&LabDNS1Auto, &DNS1AutoMemo}, !isStatic && RBDNSAutoNo.checked());
    setVisible({&LabWANIPAddr, &WANIPAddrMemo, &LabWANMask, &WANMaskMemo, &LabGateway, &GatewayMemo,
                &LabDNS1Static, &DNS1StaticMemo},
               isStatic);
    setVisible(
        {&LabPPPoEUserName, &EdtPPPoEUserName, &LabPPPoEPassword, &RBShowPassword, &LabMoreConfig},
        pppoe);
    showPasswordField();
}

void WanPage::showPasswordField() {
    const bool pppoe = RBWANPPPoE.checked();
    // Exactly one password edit is visible in PPPoE mode, and neither is visible otherwise.
    EdtPPPoEPassword.setVisible(pppoe && RBShowPassword.checked());
    PasswordEdtPPPoEPassword.setVisible(pppoe && !RBShowPassword.checked());
}

void WanPage::RBShowPasswordClick() {
    showPasswordField();
}

void WanPage::EdtPPPoEPasswordExit() {
    PasswordEdtPPPoEPassword.setText(EdtPPPoEPassword.text());
}

void WanPage::PasswordEdtPPPoEPasswordExit() {
    EdtPPPoEPassword.setText(PasswordEdtPPPoEPassword.text());
}

void WanPage::LabMoreConfigClick() {
    pppoe_.showModal();
}

// Returns false after showing a message, and the caller then sends nothing. PPPoE fields pass
// without a check here.
bool WanPage::settingsToSend(channel::WanSettings& wan) {
    if (RBWANPPPoE.checked()) {
        wan.wanType = channel::kWanPppoe;
        pppoe_.writeAddresses(wan);
        wan.wan_dns1 = channel::AddressFromText(DNS1AutoMemo.text());
        return true;
    }
    if (RBWANStatic.checked()) {
        if (const auto message = checkAddressFields(WANIPAddrMemo, WANMaskMemo, catalogue_)) {
            host_.showMessageText(*message, kMessageError);
            return false;
        }
        wan.wanType = channel::kWanStatic;
        wan.wan_ipaddr_x = channel::AddressFromText(WANIPAddrMemo.text());
        wan.wan_netmask_x = channel::AddressFromText(WANMaskMemo.text());
        wan.wan_gateway_x = channel::AddressFromText(GatewayMemo.text());
        wan.wan_dns1 = channel::AddressFromText(DNS1StaticMemo.text());
        return true;
    }
    if (RBDNSAutoNo.checked()) {
        // For automatic with manual DNS, an empty address part is refused and that part gets the
        // focus.
        if (const int empty = DNS1AutoMemo.firstEmptyField(); empty >= 0) {
            host_.showMessageText(invalidAddressMessage(DNS1AutoMemo.text(), catalogue_),
                                  kMessageError);
            DNS1AutoMemo.field(empty).setFocus();
            return false;
        }
    }
    wan.wanType = channel::kWanAutomatic;
    wan.wan_dns1 = channel::AddressFromText(DNS1AutoMemo.text());
    return true;
}

void WanPage::btnWANApplyClick() {
    // Until the router's settings are on the page, what it shows is not what the user chose.
    if (!routerValuesShown_) return host_.showMessage(Msg::Mesg2_Error9, kMessageError);
    // Runs before the fields are read, so the dialog's address fields are rewritten first.
    pppoe_.rewriteAddressFields();
    // Only what the page and its dialog show: nothing of the router's record travels along.
    channel::WanSettings wan;
    if (!settingsToSend(wan)) return;
    // 1 when "DNS automatically: Yes" is checked, 0 when "No" is.
    wan.wan_dnsenable_x = RBDNSAutoNo.checked() ? 0 : 1;
    pppoe_.writeOptions(wan);
    wan.wan_pppoe_username = EdtPPPoEUserName.text();
    // The shown field holds what was typed last, also before it lost the focus.
    wan.wan_pppoe_passwd =
        RBShowPassword.checked() ? EdtPPPoEPassword.text() : PasswordEdtPPPoEPassword.text();
    host_.showApplyProgress();
    // reportChange receives the send's result and tells the user through the host.
    reportChange(host_, channel_, channel_.sendCommand_WANInfo(channel::kDirectionSet, wan));
}

} // namespace ui
