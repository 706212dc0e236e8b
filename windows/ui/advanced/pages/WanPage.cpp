#include "ui/advanced/pages/WanPage.h"

#include "channel/Address.h"
#include "kit/EventLoop.h"
#include "ui/edits/AddressValidation.h"
#include "ui/notices/Mesg2.h"

#include <initializer_list>

namespace ui {

namespace {

constexpr int kLabelLeft = 10;
constexpr int kFieldLeft = 130;
constexpr int kTextCapacity = 64;

kit::Declaration at(const char* name, kit::TabSheet& sheet, kit::Place place,
                    const char* text = "") {
    return {name, place, text, kit::kAnchorLeft | kit::kAnchorTop, &sheet};
}

void setVisible(std::initializer_list<kit::Control*> controls, bool visible) {
    for (kit::Control* control : controls)
        control->setVisible(visible);
}

} // namespace

WanPage::WanPage(kit::Form& form, kit::TabSheet& sheet, channel::Channel& channel,
                 const MessageCatalogue& catalogue, WanPageHost& host, AdvancedFlags&,
                 TFormPPPoEAdvancedSettings& pppoe)
    : LabWANType{form, at("LabWANType", sheet, {kLabelLeft, 12, 110, 10}, "WAN Connection Type")},
      RBWANAutomatic{form, at("RBWANAutomatic", sheet, {kFieldLeft, 11, 70, 10}, "Automatic IP"),
                     kTypeGroup},
      RBWANStatic{form, at("RBWANStatic", sheet, {205, 11, 70, 10}, "Static IP"), kTypeGroup},
      RBWANPPPoE{form, at("RBWANPPPoE", sheet, {280, 11, 60, 10}, "PPPoE"), kTypeGroup},
      LabDNSAuto{form, at("LabDNSAuto", sheet, {kLabelLeft, 30, 150, 10},
                          "Connect to DNS Server automatically?")},
      RBDNSAutoYes{form, at("RBDNSAutoYes", sheet, {170, 29, 40, 10}, "Yes"), kDnsGroup},
      RBDNSAutoNo{form, at("RBDNSAutoNo", sheet, {215, 29, 40, 10}, "No"), kDnsGroup},
      LabWANIPAddr{form, at("LabWANIPAddr", sheet, {kLabelLeft, 50, 110, 10}, "IP Address:")},
      WANIPAddrMemo{form, at("WANIPAddrMemo", sheet, {kFieldLeft, 48, 100, 12})},
      LabWANMask{form, at("LabWANMask", sheet, {kLabelLeft, 66, 110, 10}, "Subnet Mask:")},
      WANMaskMemo{form, at("WANMaskMemo", sheet, {kFieldLeft, 64, 100, 12})},
      LabGateway{form, at("LabGateway", sheet, {kLabelLeft, 82, 110, 10}, "Default Gateway:")},
      GatewayMemo{form, at("GatewayMemo", sheet, {kFieldLeft, 80, 100, 12})},
      LabDNS1Static{form, at("LabDNS1Static", sheet, {kLabelLeft, 98, 110, 10}, "DNS Server1:")},
      DNS1StaticMemo{form, at("DNS1StaticMemo", sheet, {kFieldLeft, 96, 100, 12})},
      LabDNS1Auto{form, at("LabDNS1Auto", sheet, {kLabelLeft, 50, 110, 10}, "DNS Server1:")},
      DNS1AutoMemo{form, at("DNS1AutoMemo", sheet, {kFieldLeft, 48, 100, 12})},
      LabPPPoEUserName{form, at("LabPPPoEUserName", sheet, {kLabelLeft, 68, 110, 10}, "User Name")},
      EdtPPPoEUserName{form, at("EdtPPPoEUserName", sheet, {kFieldLeft, 66, 120, 12})},
      LabPPPoEPassword{form, at("LabPPPoEPassword", sheet, {kLabelLeft, 84, 110, 10}, "Password")},
      PasswordEdtPPPoEPassword{form,
                               at("PasswordEdtPPPoEPassword", sheet, {kFieldLeft, 82, 120, 12})},
      EdtPPPoEPassword{form, at("EdtPPPoEPassword", sheet, {kFieldLeft, 82, 120, 12})},
      RBShowPassword{form, at("RBShowPassword", sheet, {255, 83, 80, 10}, "Show Password")},
      LabMoreConfig{form, at("LabMoreConfig", sheet, {kFieldLeft, 100, 60, 10}, "More Config")},
      btnWANApply{form, at("btnWANApply", sheet, {370, 255, 50, 14}, "Apply")}, channel_(channel),
      catalogue_(catalogue), host_(host), pppoe_(pppoe) {
    RBWANAutomatic.setChecked(true);
    RBDNSAutoYes.setChecked(true);
    for (kit::Edit* text : {&EdtPPPoEUserName, &PasswordEdtPPPoEPassword, &EdtPPPoEPassword})
        text->setMaxLength(kTextCapacity);
    PasswordEdtPPPoEPassword.setMasked(true);
    LabMoreConfig.setHandCursor(true);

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
    const bool read = channel_.sendCommand_WANInfo(channel::kDirectionGet);
    const channel::WanSettings wan = channel_.snapshot().wan;
    kit::post([this, read, wan] {
        fill(read, wan);
        ready_ = true;
        routerValuesShown_ = read;
        RBWANAutomaticClick();
    });
}

void WanPage::windowClosed() {
    ready_ = false;
    routerValuesShown_ = false;
}

void WanPage::fill(bool read, const channel::WanSettings& wan) {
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
    const bool configured = wan.wanType != channel::kWanAutomatic;
    WANIPAddrMemo.setText(channel::AddressToText(configured ? wan.wan_ipaddr_x : wan.wan_ipaddr));
    WANMaskMemo.setText(channel::AddressToText(configured ? wan.wan_netmask_x : wan.wan_netmask));
    GatewayMemo.setText(channel::AddressToText(configured ? wan.wan_gateway_x : wan.wan_gateway));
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
    pppoe_.rewriteAddressFields();
    // Only what the page and its dialog show: nothing of the router's record travels along.
    channel::WanSettings wan;
    if (!settingsToSend(wan)) return;
    wan.wan_dnsenable_x = RBDNSAutoNo.checked() ? 0 : 1;
    pppoe_.writeOptions(wan);
    wan.wan_pppoe_username = EdtPPPoEUserName.text();
    // The shown field holds what was typed last, also before it lost the focus.
    wan.wan_pppoe_passwd =
        RBShowPassword.checked() ? EdtPPPoEPassword.text() : PasswordEdtPPPoEPassword.text();
    host_.showApplyProgress();
    reportChange(host_, channel_.sendCommand_WANInfo(channel::kDirectionSet, wan));
}

} // namespace ui
