/*
 * Holds the PPPoE dialog's working state between the router's reported WAN settings and the page's
 * Apply. fillFromRouter and btnCancelClick both go through restoreFrom, which fills the address
 * groups from hiddenAddresses_ and fills both option sets. The WAN-IP radio buttons decide which
 * option set is visible: first when the address is configured, second when it is automatic.
 * btnOKClick copies the visible set into the other one, so the two sets always agree, and only
 * then validates. The page later reads the values back through rewriteAddressFields,
 * writeAddresses and writeOptions, and writeOptions reads only the first set.
 */
#include "ui/edits/PppoeAdvancedSettings.h"

#include "channel/Address.h"
#include "channel/ReplyItems.h"
#include "ui/edits/AddressValidation.h"
#include "ui/notices/Mesg2.h"

#include <cstdint>

namespace ui {

namespace {

constexpr int kLabelLeft = 7;
constexpr int kFieldLeft = 140;
constexpr uint64_t kLargestIdleTime = 4294967295u;
constexpr int64_t kSmallestUnit = 576;
constexpr int64_t kLargestUnit = 1492;

// Every label shares kLabelLeft and is 130 wide; only the top and the height vary, one or two
// lines of text.
kit::Declaration labelAt(const std::string& name, int top, int height) {
    return {name.c_str(), {kLabelLeft, top, 130, height}};
}

// Fields are raised 2 units above the given top so that they line up with the label beside them.
kit::Declaration fieldAt(const std::string& name, int top, int width) {
    return {name.c_str(), {kFieldLeft, top - 2, width, 12}};
}

// Empty or not a number counts as 0, as Apply sends it.
uint32_t unsignedValue(const std::string& text) {
    return static_cast<uint32_t>(channel::ReadNumber(text, 0));
}

// A number of any length is read in 64 bits so that one above the 32-bit range is refused,
// not wrapped.
bool readIdleTime(const std::string& text, uint64_t& seconds) {
    // Every character must be a digit, and an empty text passes as 0. "12a" fails at 'a'.
    // "4294967296" fails on its last digit, once the value passes kLargestIdleTime.
    seconds = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        seconds = seconds * 10 + static_cast<uint64_t>(c - '0');
        // Checking after every digit keeps the value at most about ten times kLargestIdleTime, so
        // the 64-bit sum cannot overflow for any length.
        if (seconds > kLargestIdleTime) return false;
    }
    return true;
}

bool unitInRange(const std::string& text) {
    const int64_t value = channel::ReadNumber(text, 0);
    // Both bounds are inclusive. An empty or non-numeric text reads as 0 and is refused, and so is
    // "1500".
    return value >= kSmallestUnit && value <= kLargestUnit;
}

} // namespace

PppoeOptionFields::PppoeOptionFields(kit::Form& form, const std::string& suffix, int top)
    : LabIdleTime{form, labelAt("LabIdleTime" + suffix, top, 18)},
      EdtIdleTime{form, fieldAt("EdtIdleTime" + suffix, top + 4, 60)},
      LabMTU{form, labelAt("LabMTU" + suffix, top + 22, 10)}, EdtMTU{form,
                                                                     fieldAt("EdtMTU" + suffix,
                                                                             top + 22, 40)},
      LabMRU{form, labelAt("LabMRU" + suffix, top + 38, 10)}, EdtMRU{form,
                                                                     fieldAt("EdtMRU" + suffix,
                                                                             top + 38, 40)},
      LabServiceName{form, labelAt("LabServiceName" + suffix, top + 54, 10)},
      EdtServiceName{form, fieldAt("EdtServiceName" + suffix, top + 54, 120)},
      LabAccessConcentratorName{form, labelAt("LabAccessConcentratorName" + suffix, top + 70, 10)},
      EdtAccessConcentratorName{form, fieldAt("EdtAccessConcentratorName" + suffix, top + 70, 120)},
      LabAdditional{form, labelAt("LabAdditional" + suffix, top + 86, 10)},
      EdtAdditional{form, fieldAt("EdtAdditional" + suffix, top + 86, 150)} {
    // These limits apply to both sets, since each set runs this constructor.
    EdtIdleTime.setMaxLength(10);
    EdtMTU.setMaxLength(5);
    EdtMRU.setMaxLength(5);
    EdtServiceName.setMaxLength(32);
    EdtAccessConcentratorName.setMaxLength(32);
}

void PppoeOptionFields::setVisible(bool visible) {
    for (kit::Control* control : std::initializer_list<kit::Control*>{
             &LabIdleTime, &EdtIdleTime, &LabMTU, &EdtMTU, &LabMRU, &EdtMRU, &LabServiceName,
             &EdtServiceName, &LabAccessConcentratorName, &EdtAccessConcentratorName,
             &LabAdditional, &EdtAdditional})
        control->setVisible(visible);
}

void PppoeOptionFields::copyFrom(const PppoeOptionFields& other) {
    EdtIdleTime.setText(other.EdtIdleTime.text());
    EdtMTU.setText(other.EdtMTU.text());
    EdtMRU.setText(other.EdtMRU.text());
    EdtServiceName.setText(other.EdtServiceName.text());
    EdtAccessConcentratorName.setText(other.EdtAccessConcentratorName.text());
    EdtAdditional.setText(other.EdtAdditional.text());
}

void PppoeOptionFields::fill(const channel::WanSettings& wan) {
    EdtIdleTime.setText(std::to_string(wan.wan_pppoe_idletime));
    EdtMTU.setText(std::to_string(wan.wan_pppoe_mtu));
    EdtMRU.setText(std::to_string(wan.wan_pppoe_mru));
    EdtServiceName.setText(wan.wan_pppoe_service);
    EdtAccessConcentratorName.setText(wan.wan_pppoe_ac);
    EdtAdditional.setText(wan.wan_pppoe_options_x);
}

TFormPPPoEAdvancedSettings::TFormPPPoEAdvancedSettings(channel::Channel& channel,
                                                       const MessageCatalogue& catalogue,
                                                       MessageTextHost& host)
    : kit::Form("TFormPPPoEAdvancedSettings"), channel_(channel), catalogue_(catalogue),
      host_(host) {
    declareClientSize(297, 203);
    setScreenCentre(true);
    // The dialog opens with automatic addressing, so the call to RBWANIPAutoYesClick below shows
    // second and hides the address groups and first.
    RBWANIPAutoYes.setChecked(true);

    RBWANIPAutoYes.onClick = [this] { RBWANIPAutoYesClick(); };
    // Both radio buttons share one handler, which reads RBWANIPAutoNo to decide what to show.
    RBWANIPAutoNo.onClick = [this] { RBWANIPAutoYesClick(); };
    // The digit filter goes on idle time, MTU and MRU in both sets; the name and additional fields
    // take any key.
    for (PppoeOptionFields* set : {&first, &second})
        for (kit::Edit* field : {&set->EdtIdleTime, &set->EdtMTU, &set->EdtMRU})
            field->onKeyPress = [this](char32_t& key) { EdtIdleTimeKeyPress(key); };
    btnOK.onClick = [this] { btnOKClick(); };
    btnCancel.onClick = [this] { btnCancelClick(); };
    RBWANIPAutoYesClick();
}

void TFormPPPoEAdvancedSettings::fillFromRouter(const channel::WanSettings& wan) {
    // Only PPPoE and static reports replace the remembered addresses; for other types the texts
    // from an earlier read are kept and shown.
    if (wan.wanType == channel::kWanPppoe || wan.wanType == channel::kWanStatic)
        hiddenAddresses_ = {channel::AddressToText(wan.wan_ipaddr_x),
                            channel::AddressToText(wan.wan_netmask_x),
                            channel::AddressToText(wan.wan_gateway_x)};
    restoreFrom(wan);
}

void TFormPPPoEAdvancedSettings::restoreFrom(const channel::WanSettings& wan) {
    WANIPAddrMemo.setText(hiddenAddresses_[0]);
    WANMaskMemo.setText(hiddenAddresses_[1]);
    GatewayMemo.setText(hiddenAddresses_[2]);
    (wan.wan_dhcpenable_x != 0 ? RBWANIPAutoYes : RBWANIPAutoNo).setChecked(true);
    first.fill(wan);
    second.fill(wan);
}

void TFormPPPoEAdvancedSettings::rewriteAddressFields() {
    // Each group has four octet fields, and each is rewritten in place.
    for (kit::DottedAddressEdit* group : {&WANIPAddrMemo, &WANMaskMemo, &GatewayMemo})
        for (int i = 0; i < 4; ++i)
            group->field(i).setText(decimalOctet(group->field(i).text()));
}

void TFormPPPoEAdvancedSettings::writeAddresses(channel::WanSettings& wan) const {
    wan.wan_ipaddr_x = channel::AddressFromText(WANIPAddrMemo.text());
    wan.wan_netmask_x = channel::AddressFromText(WANMaskMemo.text());
    wan.wan_gateway_x = channel::AddressFromText(GatewayMemo.text());
}

void TFormPPPoEAdvancedSettings::writeOptions(channel::WanSettings& wan) const {
    // This inverts the radio choice: checking "No" sends 0, anything else sends 1.
    wan.wan_dhcpenable_x = RBWANIPAutoNo.checked() ? 0 : 1;
    // Only first is read. This relies on btnOKClick having copied the visible set into it.
    wan.wan_pppoe_idletime = unsignedValue(first.EdtIdleTime.text());
    wan.wan_pppoe_mtu = unsignedValue(first.EdtMTU.text());
    wan.wan_pppoe_mru = unsignedValue(first.EdtMRU.text());
    wan.wan_pppoe_service = first.EdtServiceName.text();
    wan.wan_pppoe_ac = first.EdtAccessConcentratorName.text();
    wan.wan_pppoe_options_x = first.EdtAdditional.text();
}

void TFormPPPoEAdvancedSettings::RBWANIPAutoYesClick() {
    // A configured address shows the address groups and first, which sits below them. Automatic
    // addressing shows second in the place of the address groups.
    const bool configured = RBWANIPAutoNo.checked();
    for (kit::Control* control : std::initializer_list<kit::Control*>{
             &LabWANIPAddr, &WANIPAddrMemo, &LabWANMask, &WANMaskMemo, &LabGateway, &GatewayMemo})
        control->setVisible(configured);
    first.setVisible(configured);
    second.setVisible(!configured);
}

void TFormPPPoEAdvancedSettings::EdtIdleTimeKeyPress(char32_t& key) {
    // Backspace and the digits 0-9 pass; any other key is cleared to 0 so the field ignores it.
    if (key != kit::Edit::kBackspace && (key < U'0' || key > U'9')) key = 0;
}

PppoeOptionFields& TFormPPPoEAdvancedSettings::visibleSet() {
    return RBWANIPAutoNo.checked() ? first : second;
}

void TFormPPPoEAdvancedSettings::refuse(kit::Edit& field, const std::string& text) {
    host_.showMessageText(text, kMessageError);
    field.setFocus();
    field.selectAll();
}

bool TFormPPPoEAdvancedSettings::optionsValid() {
    PppoeOptionFields& shown = visibleSet();
    // An empty idle time becomes "0" in both sets, so they stay equal after the copy in
    // btnOKClick.
    if (shown.EdtIdleTime.text().empty()) {
        first.EdtIdleTime.setText("0");
        second.EdtIdleTime.setText("0");
    }
    uint64_t seconds = 0;
    if (!readIdleTime(shown.EdtIdleTime.text(), seconds)) {
        refuse(shown.EdtIdleTime, catalogue_.text(Msg::Mesg2_Error31));
        return false;
    }
    // MTU is checked before MRU, and the first one out of range gets the message and the focus.
    for (kit::Edit* unit : {&shown.EdtMTU, &shown.EdtMRU})
        if (!unitInRange(unit->text())) {
            refuse(*unit, catalogue_.text(Msg::Mesg2_Error32));
            return false;
        }
    return true;
}

void TFormPPPoEAdvancedSettings::btnOKClick() {
    PppoeOptionFields& shown = visibleSet();
    (&shown == &first ? second : first).copyFrom(shown);
    // The address check runs only when the address is configured, and it comes before the option
    // checks.
    if (RBWANIPAutoNo.checked()) {
        if (const auto message = checkAddressFields(WANIPAddrMemo, WANMaskMemo, catalogue_)) {
            host_.showMessageText(*message, kMessageError);
            return;
        }
    }
    if (!optionsValid()) return;
    setModalResult(kit::mrOk);
    // When the dialog was shown modally, the modal result ends it; when shown modelessly it has to
    // be closed.
    if (!modal()) close();
}

void TFormPPPoEAdvancedSettings::btnCancelClick() {
    // The router's last reported settings, read from the channel snapshot, replace anything typed
    // since, and hidden addresses are restored as well.
    restoreFrom(channel_.snapshot().wan);
    close();
}

} // namespace ui
