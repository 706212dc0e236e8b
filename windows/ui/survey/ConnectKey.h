#pragma once
// The security key prompt: asks for the key of a network the router is to join.
#include "channel/DeviceState.h"
#include "kit/Button.h"
#include "kit/CheckBox.h"
#include "kit/ComboBox.h"
#include "kit/Edit.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "ui/texts/MessageCatalogue.h"

namespace ui {

// What the prompt needs from the site survey window.
class ConnectKeyHost {
  public:
    virtual ~ConnectKeyHost() = default;
    // OK with a key of a fitting length: the prompt has hidden itself and completed the request
    // (key, and the type and index choices). Shows the connecting notice, sends wlc_connect and
    // handles its outcome, reporting a refusal modally.
    virtual void connectWithKey(const channel::NetworkKey& request) = 0;
    // Cancel or Esc: the router goes back to trying its stored profiles (retry_wlprofile, sent
    // from a worker, reply not awaited).
    virtual void retryStoredProfiles() = 0;
};

// The catalogue whose entries keep their English texts, for a prompt made without the
// utility's catalogue.
const MessageCatalogue& englishCatalogue();

class TFormConnectKey : public kit::Form {
  public:
    explicit TFormConnectKey(ConnectKeyHost& host,
                             const MessageCatalogue& catalogue = englishCatalogue());

    // Shows the prompt, non-modal, for the request's SSID, authentication and encryption codes.
    void ask(const channel::NetworkKey& request);
    // The title reads "Network Security Key Mismatch": the key just tried has failed.
    bool showsMismatch() const;
    void setMismatchTitle(bool mismatch);

    // Client heights in dialog units: the key alone, or the key with a type chooser.
    static constexpr int kKeyOnlyHeight = 86;
    static constexpr int kChooserHeight = 102;

    kit::Label LabConnectKeyMsg1{*this, {"LabConnectKeyMsg1", {7, 6, 246, 12}}};
    kit::Label LabKey{*this, {"LabKey", {7, 26, 80, 10}}};
    kit::Edit EdtConnectKey{*this, {"EdtConnectKey", {90, 24, 163, 12}}};
    kit::Edit PasswordEdtConnectKey{*this, {"PasswordEdtConnectKey", {90, 24, 163, 12}}};
    kit::CheckBox RBHideChar{*this, {"RBHideChar", {90, 40, 163, 10}}};
    kit::Label LabConnectKeyMsg2{*this, {"LabConnectKeyMsg2", {90, 52, 163, 10}}};
    kit::Label LabType{*this, {"LabType", {7, 68, 80, 10}}};
    kit::ComboBox cbType{*this, {"cbType", {90, 66, 100, 12}}};
    kit::Label LabKeyIndex{*this, {"LabKeyIndex", {7, 84, 80, 10}}};
    kit::ComboBox cbKeyIndex{*this, {"cbKeyIndex", {90, 82, 40, 12}}};
    // Kept at the bottom edge: the form grows when a type chooser is shown.
    kit::Button btnConnectKeyOK{
        *this, {"btnConnectKeyOK", {149, 84, 50, 14}, kit::kAnchorRight | kit::kAnchorBottom}};
    kit::Button btnConnectKeyCancel{
        *this, {"btnConnectKeyCancel", {203, 84, 50, 14}, kit::kAnchorRight | kit::kAnchorBottom}};

    void FormShow();
    void FormClose(kit::CloseAction& action);
    void FormKeyDown(int& key);
    void btnConnectKeyOKClick();
    void btnConnectKeyCancelClick();
    void RBHideCharClick();
    // Either field, on losing the focus, passes its key to the other.
    void EdtConnectKeyExit();
    void PasswordEdtConnectKeyExit();

  private:
    kit::Edit& keyField();
    void showKeyField();
    void setTypeChoosers();
    void refuseKey();
    // The type and index choices, when a chooser is shown.
    void applyChoices();

    ConnectKeyHost& host_;
    const MessageCatalogue& catalogue_;
    channel::NetworkKey request_;
};

} // namespace ui
