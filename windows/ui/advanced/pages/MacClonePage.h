#pragma once
// The MAC Address Clone page of the advanced settings window: the router presents either this
// computer's MAC address (found by itself) or one typed here to its Internet provider.
#include "channel/Channel.h"
#include "kit/Button.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/MaskEdit.h"
#include "kit/PageControl.h"
#include "kit/RadioButton.h"
#include "ui/advanced/AdvancedPage.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

// The address typed as six hexadecimal pairs joined by ":", or why it cannot be sent:
// Mesg2_Error5 for a blank position, Mesg2_Error33 for anything else an Internet provider
// would not take (a group or locally administered address).
std::optional<Msg> macRefusal(const std::string& text);
// Six parts split at ":", each read as a hexadecimal byte; none when it has not six parts.
std::optional<channel::MacAddress> parseMac(const std::string& text);

// The computer's adapters as the main form lists them.
class ComputerAdapters {
  public:
    virtual ~ComputerAdapters() = default;
    // The MAC addresses of the computer's adapters, in the main form's list order, and the
    // index of the adapter through which the router is reached (-1: none).
    virtual std::vector<std::string> adapterMacs() = 0;
    virtual int routerAdapterIndex() = 0;
};

class MacClonePage {
  public:
    MacClonePage(kit::TabSheet& sheet, channel::Channel& channel, AdvancedPageHost& host,
                 ComputerAdapters& adapters);

    // The full refresh: the page from a get_macclone reply, or as after a failed read.
    void fill(const std::optional<channel::MacClone>& clone);
    // The tray menu's entry: "Send MAC address automatically" and an empty field.
    void chooseAutomatic();
    void windowClosed() { ready_ = false; }

    void RBMacAutoClick();
    void EdtMacAddressKeyPress(char32_t& key);
    void btnMacCloneClick();

  private:
    kit::TabSheet& sheet_;

  public:
    kit::Label LabMacCloneMsg1{sheet_.form(),
                               {"LabMacCloneMsg1", {14, 14, 470, 10}, kit::kAnchorLeft, &sheet_}};
    kit::RadioButton RBMacAuto{sheet_.form(),
                               {"RBMacAuto", {14, 34, 240, 10}, kit::kAnchorLeft, &sheet_}};
    kit::RadioButton RBMacManu{sheet_.form(),
                               {"RBMacManu", {14, 52, 240, 10}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabMacCloneMsg{sheet_.form(),
                              {"LabMacCloneMsg", {28, 70, 60, 10}, kit::kAnchorLeft, &sheet_}};
    kit::MaskEdit EdtMacAddress{sheet_.form(),
                                {"EdtMacAddress", {92, 68, 110, 12}, kit::kAnchorLeft, &sheet_},
                                "HH:HH:HH:HH:HH:HH"};
    kit::Label LabMacCloneMsg2{sheet_.form(),
                               {"LabMacCloneMsg2", {28, 88, 440, 20}, kit::kAnchorLeft, &sheet_}};
    kit::Button btnMacClone{sheet_.form(),
                            {"btnMacClone", {28, 116, 60, 14}, kit::kAnchorLeft, &sheet_}};
    kit::Button btnMacCloneCancel{
        sheet_.form(), {"btnMacCloneCancel", {94, 116, 60, 14}, kit::kAnchorLeft, &sheet_}};

  private:
    void refuse(Msg entry);
    // Automatic cloning: this computer's addresses, the router's own adapter left out.
    channel::MacClone computerAddresses() const;

    channel::Channel& channel_;
    AdvancedPageHost& host_;
    ComputerAdapters& adapters_;
    bool ready_ = false;
};

} // namespace ui
