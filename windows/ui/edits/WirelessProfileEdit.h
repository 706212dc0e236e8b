#pragma once
// The profile edit dialog: one of the router's stored host-network profiles. In list mode it
// serves the Wireless Profile page, which takes the profile typed; in modify mode it corrects
// the stored profile of a network the router could not join, sends it with modify_wlprofile
// and makes the router join that network again.
#include "channel/Channel.h"
#include "kit/Button.h"
#include "kit/CheckBox.h"
#include "kit/ComboBox.h"
#include "kit/Edit.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "ui/advanced/SettingsChangeHost.h"
#include "ui/edits/PrivateSecurity.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

// What the dialog needs from the rest of the utility beside the settings notices.
class WirelessProfileEditHost : public SettingsChangeHost {
  public:
    // The connecting notice for the network, and its close.
    virtual void showConnecting(const std::string& ssid) = 0;
    virtual void closeConnecting() = 0;
    // "Could not connect to" the SSID, with the error picture, not modal.
    virtual void showCouldNotConnect(const std::string& ssid) = 0;
    // The router's stored profiles changed: the Wireless Profile page reads them again.
    virtual void profilesChanged() = 0;
};

class TFormWirelessProfileEdit : public kit::Form {
  public:
    TFormWirelessProfileEdit(channel::Channel& channel, WirelessProfileEditHost& host);

    // List mode, shown modally: a new profile (none given) or the one given; the SSIDs of
    // `otherSsids` are refused as duplicates. The profile typed, or none when the user
    // cancelled.
    std::optional<channel::Profile> askForProfile(const std::optional<channel::Profile>& current,
                                                  std::vector<std::string> otherSsids);
    // Modify mode: filled from the router's stored profile for a network it could not join.
    void prepareModify(const channel::NetworkKey& stored);
    // The Yes of the offer to modify: shown, not modally, with the SSID locked.
    void showKeepingSsid();

    kit::Label LabSSID{*this, {"LabSSID", {7, 9, 115, 10}}};
    kit::Edit EdtNewSSID{*this, {"EdtNewSSID", {125, 7, 130, 12}}};
    kit::Label LabAuth{*this, {"LabAuth", {7, 25, 115, 10}}};
    kit::ComboBox cbAuthen{*this, {"cbAuthen", {125, 23, 130, 12}}};
    kit::Label LabEncrypt{*this, {"LabEncrypt", {7, 41, 115, 10}}};
    kit::ComboBox cbEncrypt{*this, {"cbEncrypt", {125, 39, 130, 12}}};
    kit::Label LabNewPassword{*this, {"LabNewPassword", {7, 57, 115, 10}}};
    // The key in clear and masked, at the same place; "Hide characters" shows one of them.
    kit::Edit EdtNewPassword{*this, {"EdtNewPassword", {125, 55, 130, 12}}};
    kit::Edit PasswordEdtNewPassword{*this, {"PasswordEdtNewPassword", {125, 55, 130, 12}}};
    kit::CheckBox RBHideChar{*this, {"RBHideChar", {125, 71, 130, 10}}};
    kit::Label LabKeyIndex{*this, {"LabKeyIndex", {7, 87, 115, 10}}};
    kit::ComboBox cbKeyIndex{*this, {"cbKeyIndex", {125, 85, 40, 12}}};
    kit::Button btnOK{*this, {"btnOK", {151, 106, 50, 14}}};
    kit::Button btnCancel{*this, {"btnCancel", {205, 106, 50, 14}}};

    void FormKeyDown(int& key);
    void cbAuthenChange();
    void cbEncryptChange();
    void RBHideCharClick();
    void EdtNewPasswordExit();
    void PasswordEdtNewPasswordExit();
    void EdtNewSSIDKeyPress(char32_t& key);
    void btnOKClick();
    void btnCancelClick();

  private:
    enum class Mode { List, Modify };

    const AuthenticationMethod* chosenMethod() const;
    const EncryptionChoice* chosenEncryption() const;
    // The key field the user sees, and its text: what is checked and sent.
    kit::Edit& visibleKeyField();
    // Method and encryption by list position, with the field rules of each.
    void selectSecurity(int method, int encryption);
    void fill(const std::string& ssid, int auth, int encrypt, const std::string& key, int keyIndex,
              bool hideKey);
    void refuse(Msg entry, kit::Control& field);
    // The profile typed, in the router's codes.
    channel::Profile typedProfile();
    void sendModifiedProfile(const channel::Profile& profile);

    channel::Channel& channel_;
    WirelessProfileEditHost& host_;
    Mode mode_ = Mode::List;
    std::vector<std::string> otherSsids_;
};

} // namespace ui
