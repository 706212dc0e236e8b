#pragma once
// The PPPoE dialog ("PPPoE Advanced Settings"), opened from the Ethernet WAN page: whether the
// WAN address is obtained automatically, the configured address otherwise, and the PPPoE
// options. Nothing is sent from here: OK keeps the values for the page's Apply, Cancel puts back
// what the router reported.
#include "channel/Channel.h"
#include "kit/Button.h"
#include "kit/DottedAddressEdit.h"
#include "kit/Edit.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/RadioButton.h"
#include "ui/texts/MessageCatalogue.h"
#include "ui/texts/MessageTextHost.h"

#include <array>
#include <string>

namespace ui {

// One set of the six option fields with their labels; the dialog has two, in two places.
struct PppoeOptionFields {
    PppoeOptionFields(kit::Form& form, const std::string& suffix, int top);

    kit::Label LabIdleTime;
    kit::Edit EdtIdleTime;
    kit::Label LabMTU;
    kit::Edit EdtMTU;
    kit::Label LabMRU;
    kit::Edit EdtMRU;
    kit::Label LabServiceName;
    kit::Edit EdtServiceName;
    kit::Label LabAccessConcentratorName;
    kit::Edit EdtAccessConcentratorName;
    kit::Label LabAdditional;
    kit::Edit EdtAdditional;

    void setVisible(bool visible);
    void copyFrom(const PppoeOptionFields& other);
    void fill(const channel::WanSettings& wan);
};

class TFormPPPoEAdvancedSettings : public kit::Form {
  public:
    TFormPPPoEAdvancedSettings(channel::Channel& channel, const MessageCatalogue& catalogue,
                               MessageTextHost& host);

    // Two lines where the question is long (French, Italian, Spanish).
    kit::Label LabWANIPAuto{*this, {"LabWANIPAuto", {7, 9, 130, 17}}};
    kit::RadioButton RBWANIPAutoYes{*this, {"RBWANIPAutoYes", {140, 8, 40, 10}}};
    kit::RadioButton RBWANIPAutoNo{*this, {"RBWANIPAutoNo", {185, 8, 40, 10}}};
    kit::Label LabWANIPAddr{*this, {"LabWANIPAddr", {7, 28, 110, 10}}};
    kit::DottedAddressEdit WANIPAddrMemo{*this, {"WANIPAddrMemo", {140, 26, 100, 12}}};
    kit::Label LabWANMask{*this, {"LabWANMask", {7, 44, 110, 10}}};
    kit::DottedAddressEdit WANMaskMemo{*this, {"WANMaskMemo", {140, 42, 100, 12}}};
    kit::Label LabGateway{*this, {"LabGateway", {7, 60, 110, 10}}};
    kit::DottedAddressEdit GatewayMemo{*this, {"GatewayMemo", {140, 58, 100, 12}}};
    // Below the address fields: shown when the WAN address is configured.
    PppoeOptionFields first{*this, "", 80};
    // In the place of the address fields: shown when it is obtained automatically.
    PppoeOptionFields second{*this, "2", 26};
    kit::Button btnOK{*this, {"btnOK", {186, 182, 50, 14}}};
    kit::Button btnCancel{*this, {"btnCancel", {240, 182, 50, 14}}};

    // The full refresh read the router's WAN settings: the hidden address texts (configured
    // addresses only for PPPoE and static) and every field.
    void fillFromRouter(const channel::WanSettings& wan);
    // Apply: the address fields rewritten as decimal numbers (an empty one becomes "0").
    void rewriteAddressFields();
    // What Apply sends from here for PPPoE: the configured address, mask and gateway.
    void writeAddresses(channel::WanSettings& wan) const;
    // What Apply sends from here for every type: the WAN-IP choice and the first set of options.
    void writeOptions(channel::WanSettings& wan) const;

    void RBWANIPAutoYesClick();
    void EdtIdleTimeKeyPress(char32_t& key);
    void btnOKClick();
    void btnCancelClick();

  private:
    // Which set the user sees.
    PppoeOptionFields& visibleSet();
    bool optionsValid();
    void refuse(kit::Edit& field, const std::string& text);
    void restoreFrom(const channel::WanSettings& wan);

    channel::Channel& channel_;
    const MessageCatalogue& catalogue_;
    MessageTextHost& host_;
    // The dotted texts behind the three address groups, as the router reported them.
    std::array<std::string, 3> hiddenAddresses_;
};

} // namespace ui
