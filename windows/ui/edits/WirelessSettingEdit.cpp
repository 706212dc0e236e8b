/*
 * Edits the router's private network. The user picks a new SSID, an authentication method, one of
 * that method's encryptions and a key, and Set checks them and sends them with
 * sendCommand_PrivateWLAP. The chosen method fills the encryption list. The chosen encryption
 * decides whether the key field and key index are enabled and how long the key may be. When the
 * router is not on USB nothing is sent at once: the host asks to continue, and its Yes comes back
 * through sendConfirmedChange. open_ follows the show and close events so that the confirmation
 * can tell whether the dialog is still up.
 */
#include "ui/edits/WirelessSettingEdit.h"

#include "ui/edits/DialogKeys.h"
#include "ui/edits/SsidKeyFilter.h"
#include "ui/notices/Mesg2.h"

namespace ui {

TFormWirelessSettingEdit::TFormWirelessSettingEdit(channel::Channel& channel,
                                                   WirelessSettingEditHost& host)
    : kit::Form("TFormWirelessSettingEdit"), channel_(channel), host_(host) {
    declareClientSize(262, 129);
    setKeyPreview(true);
    // The original SSID is shown for reference only; setCurrentSsid puts the same name in both
    // fields.
    EdtOriSSID.setEnabled(false);
    EdtNewSSID.setMaxLength(static_cast<int>(channel::kSsidCapacity));
    EdtNewPassword.setMaxLength(kKeyFieldLimit);
    for (const AuthenticationMethod& method : privateAuthenticationMethods())
        cbAuthen.addItem(method.name);
    // The key index list and its label stay hidden in this dialog, but showNetwork still selects
    // the router's index and cbEncryptChange still enables the list for WEP.
    cbKeyIndex.setItems({"1", "2", "3", "4"});
    cbKeyIndex.setItemIndex(0);
    cbKeyIndex.setVisible(false);
    LabKeyIndex.setVisible(false);

    onShow = [this] { FormShow(); };
    onClose = [this](kit::CloseAction& action) { FormClose(action); };
    onKeyDown = [this](int& key) { FormKeyDown(key); };
    cbAuthen.onChange = [this] { cbAuthenChange(); };
    cbEncrypt.onChange = [this] { cbEncryptChange(); };
    EdtNewSSID.onKeyPress = [this](char32_t& key) { EdtNewSSIDKeyPress(key); };
    btnSSIDSet.onClick = [this] { btnSSIDSetClick(); };
    btnSSIDCancel.onClick = [this] { btnSSIDCancelClick(); };
}

void TFormWirelessSettingEdit::setCurrentSsid(const std::string& ssid) {
    EdtOriSSID.setText(ssid);
    EdtNewSSID.setText(ssid);
}

void TFormWirelessSettingEdit::showNetwork(const channel::PrivateNetwork& network) {
    // wl_keyIndex counts from 1 and the list counts from 0, so an index of 3 selects item 2 ("3").
    // An index of 0, or anything above 4, falls back to item 0.
    const int keyIndex = network.wl_keyIndex - 1;
    cbKeyIndex.setItemIndex(keyIndex >= 0 && keyIndex < cbKeyIndex.count() ? keyIndex : 0);
    const PrivateDisplay shown = privateDisplay(network);
    // With no matching method, the method, encryption and key fields keep what they showed; only
    // the key index has changed.
    if (!shown.method) return;
    cbAuthen.setItemIndex(cbAuthen.indexOf(shown.method));
    // Refills the encryption list for this method, because the encryption below is looked up in
    // that list.
    cbAuthenChange();
    if (shown.encryption) {
        cbEncrypt.setItemIndex(cbEncrypt.indexOf(shown.encryption));
        cbEncryptChange();
    }
    // The stored key goes into the field only when keyToDialog says so; otherwise the field keeps
    // its text.
    if (shown.keyToDialog) EdtNewPassword.setText(shown.key);
}

void TFormWirelessSettingEdit::FormShow() {
    open_ = true;
}

void TFormWirelessSettingEdit::FormClose(kit::CloseAction&) {
    open_ = false;
}

void TFormWirelessSettingEdit::FormKeyDown(int& key) {
    answerDialogKeys(
        key, [this] { btnSSIDSetClick(); }, [this] { btnSSIDCancelClick(); });
}

const AuthenticationMethod* TFormWirelessSettingEdit::chosenMethod() const {
    return methodAt(privateAuthenticationMethods(), cbAuthen.itemIndex());
}

const EncryptionChoice* TFormWirelessSettingEdit::chosenEncryption() const {
    return encryptionAt(chosenMethod(), cbEncrypt.itemIndex());
}

// A method change rebuilds the encryption list, selects its first entry and runs cbEncryptChange,
// so the key rules follow that default. With no method, both fields are left disabled.
void TFormWirelessSettingEdit::cbAuthenChange() {
    cbEncrypt.clear();
    const AuthenticationMethod* method = chosenMethod();
    cbEncrypt.setEnabled(method != nullptr);
    EdtNewPassword.setEnabled(method != nullptr);
    if (!method) return;
    for (const EncryptionChoice& encryption : method->encryptions)
        cbEncrypt.addItem(encryption.name);
    cbEncrypt.setItemIndex(0);
    cbEncryptChange();
}

void TFormWirelessSettingEdit::cbEncryptChange() {
    const EncryptionChoice* encryption = chosenEncryption();
    if (!encryption) return;
    const KeyKind kind = keyKindOf(encryption->wl_encrypt);
    // Kind None disables the key field. Other kinds replace the constructor's kKeyFieldLimit with
    // their own keyLimit.
    EdtNewPassword.setEnabled(kind != KeyKind::None);
    if (kind != KeyKind::None) EdtNewPassword.setMaxLength(keyLimit(kind));
    cbKeyIndex.setEnabled(kind == KeyKind::Wep64 || kind == KeyKind::Wep128);
}

void TFormWirelessSettingEdit::EdtNewSSIDKeyPress(char32_t& key) {
    filterSsidKey(EdtNewSSID, key);
}

void TFormWirelessSettingEdit::refuse(Msg entry, kit::Control& field) {
    host_.showMessage(entry, kMessageError);
    field.setFocus();
}

// Checks run in order: SSID, then security, then key. The first refusal shows its error, focuses
// the field at fault and leaves the dialog open.
void TFormWirelessSettingEdit::btnSSIDSetClick() {
    if (const auto refusal = ssidRefusal(EdtNewSSID.text(), Msg::Mesg2_Error1))
        return refuse(*refusal, EdtNewSSID);
    const EncryptionChoice* encryption = chosenEncryption();
    // No security shown: the private network was never read.
    if (!encryption) return refuse(Msg::Mesg2_Error9, btnSSIDCancel);
    if (const auto refusal = keyRefusal(keyKindOf(encryption->wl_encrypt), EdtNewPassword.text()))
        return refuse(*refusal, EdtNewPassword);

    // Off USB nothing is sent here and the dialog is not hidden. On Yes, sendConfirmedChange
    // builds and sends the network from the same fields.
    if (!host_.routerOnUsb()) {
        host_.closeProgress();
        host_.askToContinueDisconnecting();
        return;
    }
    // typedChange also hides the dialog, so only the progress is shown while the router applies
    // the change.
    const channel::PrivateNetwork network = typedChange();
    host_.showApplyProgress();
    const bool saved = channel_.sendCommand_PrivateWLAP(channel::kDirectionSet, network);
    // The host is told of the new network only when the router saved it. reportChange gets the
    // result either way.
    if (saved) host_.privateNetworkChanged(network);
    reportChange(host_, channel_, saved);
    close();
}

// Unlike btnSSIDSetClick, this checks nothing and ignores the send's result: the host is told of
// the network whatever the router answers.
void TFormWirelessSettingEdit::sendConfirmedChange() {
    const channel::PrivateNetwork network = typedChange();
    channel_.sendCommand_PrivateWLAP(channel::kDirectionSet, network);
    host_.privateNetworkChanged(network);
    host_.closeProgress();
    close();
}

channel::PrivateNetwork TFormWirelessSettingEdit::typedChange() {
    const AuthenticationMethod* method = chosenMethod();
    const EncryptionChoice* encryption = chosenEncryption();
    channel::PrivateNetwork network;
    // The hidden flag is not a field of this dialog. It comes from the host, so a rename keeps the
    // SSID's hidden state.
    if (method && encryption)
        network = privateNetworkFor(EdtNewSSID.text(), *method, *encryption, EdtNewPassword.text(),
                                    host_.privateHidden());
    hide();
    return network;
}

void TFormWirelessSettingEdit::btnSSIDCancelClick() {
    close();
}

} // namespace ui
