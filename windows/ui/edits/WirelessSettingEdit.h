#pragma once
// The private network edit dialog: a new name and security for the router's private network,
// sent with set_private and then handed to the computer's own Wi-Fi.
#include "channel/Channel.h"
#include "kit/Button.h"
#include "kit/ComboBox.h"
#include "kit/Edit.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "ui/advanced/SettingsChangeHost.h"
#include "ui/edits/PrivateSecurity.h"

#include <string>

namespace ui {

// What the dialog needs from the advanced settings window and the rest of the utility.
class WirelessSettingEditHost : public SettingsChangeHost {
  public:
    virtual bool routerOnUsb() = 0;
    // The private SSID's hidden state as the advanced settings window last read or set it.
    virtual bool privateHidden() = 0;
    // Mesg2_Error22 with the confirmation picture, not modal; its Yes comes back through
    // sendConfirmedChange.
    virtual void askToContinueDisconnecting() = 0;
    // The router took the network (or was sent it as the link goes down): the window's private
    // snapshot and labels, the computer's Wi-Fi profile and the private network record.
    virtual void privateNetworkChanged(const channel::PrivateNetwork& network) = 0;
};

class TFormWirelessSettingEdit : public kit::Form {
  public:
    TFormWirelessSettingEdit(channel::Channel& channel, WirelessSettingEditHost& host);

    // btnEditPrivateClick: the current private SSID in both name fields.
    void setCurrentSsid(const std::string& ssid);
    // A private network read from the router: its key index, method, encryption and key.
    void showNetwork(const channel::PrivateNetwork& network);
    // Shown and not yet closed; the confirmation of a change asks it.
    bool open() const { return open_; }
    // The Yes of the confirmation: sends the dialog's network without waiting for the router,
    // whose link goes down while it applies it.
    void sendConfirmedChange();

    kit::Label LabOriSSID{*this, {"LabOriSSID", {7, 9, 115, 10}}};
    kit::Edit EdtOriSSID{*this, {"EdtOriSSID", {125, 7, 130, 12}}};
    kit::Label LabNewSSID{*this, {"LabNewSSID", {7, 25, 115, 10}}};
    kit::Edit EdtNewSSID{*this, {"EdtNewSSID", {125, 23, 130, 12}}};
    kit::Label LabAuth{*this, {"LabAuth", {7, 41, 115, 10}}};
    kit::ComboBox cbAuthen{*this, {"cbAuthen", {125, 39, 130, 12}}};
    kit::Label LabEncrypt{*this, {"LabEncrypt", {7, 57, 115, 10}}};
    kit::ComboBox cbEncrypt{*this, {"cbEncrypt", {125, 55, 130, 12}}};
    kit::Label LabNewPassword{*this, {"LabNewPassword", {7, 73, 115, 10}}};
    kit::Edit EdtNewPassword{*this, {"EdtNewPassword", {125, 71, 130, 12}}};
    kit::Label LabKeyIndex{*this, {"LabKeyIndex", {7, 89, 115, 10}}};
    kit::ComboBox cbKeyIndex{*this, {"cbKeyIndex", {125, 87, 40, 12}}};
    kit::Button btnSSIDSet{*this, {"btnSSIDSet", {151, 108, 50, 14}}};
    kit::Button btnSSIDCancel{*this, {"btnSSIDCancel", {205, 108, 50, 14}}};

    void FormShow();
    void FormClose(kit::CloseAction& action);
    void FormKeyDown(int& key);
    void cbAuthenChange();
    void cbEncryptChange();
    void EdtNewSSIDKeyPress(char32_t& key);
    void btnSSIDSetClick();
    void btnSSIDCancelClick();

  private:
    const AuthenticationMethod* chosenMethod() const;
    const EncryptionChoice* chosenEncryption() const;
    void refuse(Msg entry, kit::Control& field);
    // The network the dialog shows, to be sent; hides the dialog.
    channel::PrivateNetwork typedChange();

    channel::Channel& channel_;
    WirelessSettingEditHost& host_;
    bool open_ = false;
};

} // namespace ui
