/*
 * Edits one wireless profile in one of two modes. In List mode askForProfile fills the dialog,
 * runs it modally and returns the typed profile for the caller to store, refusing an SSID already
 * in otherSsids_. In Modify mode prepareModify fills it and showKeepingSsid shows it modelessly
 * with the SSID locked; OK then saves the profile through the channel and connects to it. A plain
 * and a masked key field hold the same text, and RBHideChar chooses which is visible. Choosing a
 * method refills the encryption list, and choosing an encryption sets the key limit and enables
 * the key index.
 */
#include "ui/edits/WirelessProfileEdit.h"

#include "kit/EventLoop.h"
#include "ui/edits/DialogKeys.h"
#include "ui/edits/ProfileSecurity.h"
#include "ui/edits/SsidKeyFilter.h"
#include "ui/notices/Mesg2.h"

#include <algorithm>

namespace ui {

namespace {
constexpr int kKeyIndexes = 4;
} // namespace

TFormWirelessProfileEdit::TFormWirelessProfileEdit(channel::Channel& channel,
                                                   WirelessProfileEditHost& host)
    : kit::Form("TFormWirelessProfileEdit"), channel_(channel), host_(host) {
    declareClientSize(262, 127);
    setKeyPreview(true);
    EdtNewSSID.setMaxLength(static_cast<int>(channel::kSsidCapacity));
    EdtNewPassword.setMaxLength(kKeyFieldLimit);
    PasswordEdtNewPassword.setMaxLength(kKeyFieldLimit);
    PasswordEdtNewPassword.setMasked(true);
    // The plain field starts visible; RBHideCharClick swaps the two.
    PasswordEdtNewPassword.setVisible(false);
    for (const AuthenticationMethod& method : profileAuthenticationMethods())
        cbAuthen.addItem(method.name);
    cbKeyIndex.setItems({"1", "2", "3", "4"});
    cbKeyIndex.setItemIndex(0);

    onKeyDown = [this](int& key) { FormKeyDown(key); };
    cbAuthen.onChange = [this] { cbAuthenChange(); };
    cbEncrypt.onChange = [this] { cbEncryptChange(); };
    RBHideChar.onClick = [this] { RBHideCharClick(); };
    EdtNewPassword.onExit = [this] { EdtNewPasswordExit(); };
    PasswordEdtNewPassword.onExit = [this] { PasswordEdtNewPasswordExit(); };
    EdtNewSSID.onKeyPress = [this](char32_t& key) { EdtNewSSIDKeyPress(key); };
    btnOK.onClick = [this] { btnOKClick(); };
    btnCancel.onClick = [this] { btnCancelClick(); };
}

std::optional<channel::Profile>
TFormWirelessProfileEdit::askForProfile(const std::optional<channel::Profile>& current,
                                        std::vector<std::string> otherSsids) {
    mode_ = Mode::List;
    otherSsids_ = std::move(otherSsids);
    // The SSID can be edited again after a Modify session locked it.
    EdtNewSSID.setEnabled(true);
    if (current)
        fill(current->ssid, current->auth, current->encrypt, current->key, current->defaultKeyIndex,
             true);
    else
        fill("", 1, 0, "", 1, false);
    // btnOKClick sets mrOk only after every check has passed, so any other result, Cancel or
    // Escape included, returns nothing.
    if (showModal() != kit::mrOk) return std::nullopt;
    return typedProfile();
}

void TFormWirelessProfileEdit::prepareModify(const channel::NetworkKey& stored) {
    mode_ = Mode::Modify;
    otherSsids_.clear();
    // otherSsids_ is cleared because in Modify mode OK sends the profile before the duplicate
    // check is reached.
    fill(stored.ssid, stored.auth, stored.encrypt, stored.key, stored.keyIndex, true);
}

void TFormWirelessProfileEdit::showKeepingSsid() {
    EdtNewSSID.setEnabled(false);
    show();
}

void TFormWirelessProfileEdit::fill(const std::string& ssid, int auth, int encrypt,
                                    const std::string& key, int keyIndex, bool hideKey) {
    EdtNewSSID.setText(ssid);
    const SecuritySelection selection = selectionFor(auth, encrypt);
    selectSecurity(selection.method, selection.encryption);
    EdtNewPassword.setText(key);
    PasswordEdtNewPassword.setText(key);
    RBHideChar.setChecked(hideKey);
    // An index outside 1 to 4 selects the first entry, "1".
    cbKeyIndex.setItemIndex(keyIndex >= 1 && keyIndex <= kKeyIndexes ? keyIndex - 1 : 0);
}

void TFormWirelessProfileEdit::selectSecurity(int method, int encryption) {
    cbAuthen.setItemIndex(method);
    // The method must be chosen and its encryptions listed before the encryption index is set, or
    // that index would point into the old list.
    cbAuthenChange();
    cbEncrypt.setItemIndex(encryption);
    cbEncryptChange();
}

void TFormWirelessProfileEdit::FormKeyDown(int& key) {
    answerDialogKeys(
        key, [this] { btnOKClick(); }, [this] { btnCancelClick(); });
}

const AuthenticationMethod* TFormWirelessProfileEdit::chosenMethod() const {
    return methodAt(profileAuthenticationMethods(), cbAuthen.itemIndex());
}

const EncryptionChoice* TFormWirelessProfileEdit::chosenEncryption() const {
    return encryptionAt(chosenMethod(), cbEncrypt.itemIndex());
}

kit::Edit& TFormWirelessProfileEdit::visibleKeyField() {
    return RBHideChar.checked() ? PasswordEdtNewPassword : EdtNewPassword;
}

void TFormWirelessProfileEdit::cbAuthenChange() {
    // The position is read before the list is cleared. Example: WEP-128bits at position 2 under
    // Open System, then WPA-Personal with two entries, falls back to 0 (AES).
    const int remembered = cbEncrypt.itemIndex();
    cbEncrypt.clear();
    const AuthenticationMethod* method = chosenMethod();
    // Without a method the encryption list and both key fields are disabled, and cbEncryptChange
    // is skipped.
    cbEncrypt.setEnabled(method != nullptr);
    EdtNewPassword.setEnabled(method != nullptr);
    PasswordEdtNewPassword.setEnabled(method != nullptr);
    if (!method) return;
    for (const EncryptionChoice& encryption : method->encryptions)
        cbEncrypt.addItem(encryption.name);
    // A position the new method does not offer falls back to its first type.
    cbEncrypt.setItemIndex(remembered >= 0 && remembered < cbEncrypt.count() ? remembered : 0);
    cbEncryptChange();
}

void TFormWirelessProfileEdit::cbEncryptChange() {
    const EncryptionChoice* encryption = chosenEncryption();
    if (!encryption) return;
    const KeyKind kind = keyKindOf(encryption->wl_encrypt);
    for (kit::Edit* field : {&EdtNewPassword, &PasswordEdtNewPassword}) {
        field->setEnabled(kind != KeyKind::None);
        // The length limit follows the kind, from 10 for WEP-64 up to 64 for WPA, and is left
        // alone when no key is needed.
        if (kind != KeyKind::None) field->setMaxLength(keyLimit(kind));
    }
    cbKeyIndex.setEnabled(kind == KeyKind::Wep64 || kind == KeyKind::Wep128);
}

void TFormWirelessProfileEdit::RBHideCharClick() {
    PasswordEdtNewPassword.setVisible(RBHideChar.checked());
    EdtNewPassword.setVisible(!RBHideChar.checked());
}

void TFormWirelessProfileEdit::EdtNewPasswordExit() {
    // Each field copies its text to its twin when the focus leaves, so switching visibility shows
    // the same key.
    PasswordEdtNewPassword.setText(EdtNewPassword.text());
}

void TFormWirelessProfileEdit::PasswordEdtNewPasswordExit() {
    EdtNewPassword.setText(PasswordEdtNewPassword.text());
}

void TFormWirelessProfileEdit::EdtNewSSIDKeyPress(char32_t& key) {
    filterSsidKey(EdtNewSSID, key);
}

void TFormWirelessProfileEdit::refuse(Msg entry, kit::Control& field) {
    host_.showMessage(entry, kMessageError);
    field.setFocus();
}

channel::Profile TFormWirelessProfileEdit::typedProfile() {
    channel::Profile profile;
    profile.ssid = EdtNewSSID.text();
    const AuthenticationMethod* method = chosenMethod();
    const EncryptionChoice* encryption = chosenEncryption();
    if (method && encryption) {
        profile.auth = method->wl_auth;
        profile.encrypt = encryption->wl_encrypt;
    }
    // The key of an open network is not kept, whatever the disabled field still holds.
    if (keyKindOf(profile.encrypt) != KeyKind::None) profile.key = visibleKeyField().text();
    // The list position is zero-based, while the stored index runs from 1.
    profile.defaultKeyIndex = static_cast<uint8_t>(cbKeyIndex.itemIndex() + 1);
    profile.manual = 1;
    return profile;
}

void TFormWirelessProfileEdit::btnOKClick() {
    // Checks run in order, and the first failure shows its message and takes the focus: name, then
    // encryption, then key, then (List mode only) a duplicate SSID.
    if (const auto refusal = ssidRefusal(EdtNewSSID.text(), Msg::Mesg2_Error1))
        return refuse(*refusal, EdtNewSSID);
    const EncryptionChoice* encryption = chosenEncryption();
    if (!encryption) return;
    // The field the user typed in: its twin catches up only when the focus leaves it.
    kit::Edit& keyField = visibleKeyField();
    if (const auto refusal = keyRefusal(keyKindOf(encryption->wl_encrypt), keyField.text()))
        return refuse(*refusal, keyField);
    const channel::Profile profile = typedProfile();
    if (mode_ == Mode::Modify) return sendModifiedProfile(profile);
    if (std::find(otherSsids_.begin(), otherSsids_.end(), profile.ssid) != otherSsids_.end())
        return refuse(Msg::Mesg2_Error20, EdtNewSSID);
    setModalResult(kit::mrOk);
}

void TFormWirelessProfileEdit::sendModifiedProfile(const channel::Profile& profile) {
    kit::beginBusy();
    host_.showApplyProgress();
    // Only the connect request carries key index 1 for WEP; the saved profile is sent with 0.
    const uint8_t connectKeyIndex = channel::isWepEncryption(profile.encrypt) ? 1 : 0;
    const bool saved = channel_.sendCommand_EditProfile(
        {profile.ssid, profile.auth, profile.encrypt, profile.key, 0});
    // The host refreshes its profile list only after a successful save, before busy ends and the
    // result is reported.
    if (saved) host_.profilesChanged();
    kit::endBusy();
    reportChange(host_, channel_, saved);
    close();
    // A failed save ends here with the dialog already closed; the connect runs only after a save
    // that succeeded.
    if (!saved) return;
    host_.showConnecting(profile.ssid);
    if (!channel_.sendCommand_WLConnect(
            {profile.ssid, profile.auth, profile.encrypt, profile.key, connectKeyIndex})) {
        host_.closeConnecting();
        // A connect cancelled through the channel closes the connecting notice without showing the
        // failure.
        if (!channel_.cancelled()) host_.showCouldNotConnect(profile.ssid);
    }
}

void TFormWirelessProfileEdit::btnCancelClick() {
    close();
}

} // namespace ui
