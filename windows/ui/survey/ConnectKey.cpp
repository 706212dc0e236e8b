/*
 * Runs the security key prompt. ask stores the request and brings the form up; FormShow clears
 * both key fields, limits their length and sets the type choosers from the request's codes. OK
 * checks the key's length, folds the chooser selections into the request and hands it to the host
 * before closing. The masked and plain key fields share one spot: the hide-characters box picks
 * which is shown and read, and each copies its text to the other on losing focus. Any close resets
 * the title away from the mismatch text.
 */
#include "ui/survey/ConnectKey.h"

#include "channel/SecurityCodes.h"
#include "ui/edits/DialogKeys.h"

#include <algorithm>

namespace ui {

namespace {

constexpr int kWidth = 260;

namespace security = channel::security;

// The longer of the two lengths each WEP size accepts (see wep64Length and wep128Length), so a 5-
// or 13-character key also fits; 64 for any other code.
int maxKeyLength(uint8_t encrypt) {
    if (encrypt == security::kEncryptWep64) return 10;
    if (encrypt == security::kEncryptWep128 || encrypt == security::kEncryptWepEitherSize)
        return 26;
    return 64;
}

// The two lengths accepted for 64-bit WEP; wep128Length below does the same for 128-bit.
bool wep64Length(int length) {
    return length == 5 || length == 10;
}

bool wep128Length(int length) {
    return length == 13 || length == 26;
}

// Only the length is checked, not the characters.
bool keyLengthFits(uint8_t encrypt, int length) {
    // Example: either-size WEP with 13 characters passes through wep128Length; TKIP with 7
    // characters fails. Any code not listed accepts every length, even an empty key.
    switch (encrypt) {
    case security::kEncryptWep64:
        return wep64Length(length);
    case security::kEncryptWep128:
        return wep128Length(length);
    case security::kEncryptWepEitherSize:
        return wep64Length(length) || wep128Length(length);
    case security::kEncryptTkip:
    case security::kEncryptAes:
    case security::kEncryptWpaEitherCipher:
        return length >= 8;
    default:
        return true;
    }
}

// The extra chooser shown below the key: none, the WEP authentication type with a key index, or
// the WPA cipher.
enum class Chooser { None, WepType, SecurityType };

// WEP whose authentication is neither open nor shared leaves that choice, and the key index, to
// the user; WPA auto personal leaves the cipher to the user.
Chooser chooserFor(const channel::NetworkKey& request) {
    if (channel::isWepEncryption(request.encrypt) && request.auth != security::kAuthShared &&
        request.auth != security::kAuthOpen)
        return Chooser::WepType;
    if (request.auth == security::kAuthWpaAutoPersonal) return Chooser::SecurityType;
    return Chooser::None;
}

} // namespace

// A function-local static: built on first use and shared by every prompt made with the default
// argument.
const MessageCatalogue& englishCatalogue() {
    static const MessageCatalogue english;
    return english;
}

// The client height starts at the chooser layout, and setTypeChoosers resets it on each showing.
// Typing in either key field hides the error line.
TFormConnectKey::TFormConnectKey(ConnectKeyHost& host, const MessageCatalogue& catalogue)
    : kit::Form("TFormConnectKey"), host_(host), catalogue_(catalogue) {
    declareClientSize(kWidth, kChooserHeight);
    setScreenCentre(true);
    setKeyPreview(true);
    LabConnectKeyMsg1.setBold(true);
    PasswordEdtConnectKey.setMasked(true);
    cbKeyIndex.setItems({"1", "2", "3", "4"});

    onShow = [this] { FormShow(); };
    onClose = [this](kit::CloseAction& action) { FormClose(action); };
    onKeyDown = [this](int& key) { FormKeyDown(key); };
    btnConnectKeyOK.onClick = [this] { btnConnectKeyOKClick(); };
    btnConnectKeyCancel.onClick = [this] { btnConnectKeyCancelClick(); };
    RBHideChar.onClick = [this] { RBHideCharClick(); };
    EdtConnectKey.onExit = [this] { EdtConnectKeyExit(); };
    PasswordEdtConnectKey.onExit = [this] { PasswordEdtConnectKeyExit(); };
    const auto hideError = [this](char32_t&) { LabConnectKeyMsg2.hide(); };
    EdtConnectKey.onKeyPress = hideError;
    PasswordEdtConnectKey.onKeyPress = hideError;
}

// A prompt that is already visible is reset for the new request by calling FormShow directly;
// otherwise show() brings it up and onShow runs FormShow.
void TFormConnectKey::ask(const channel::NetworkKey& request) {
    request_ = request;
    if (visible())
        FormShow();
    else
        show();
}

// Compares the title's caption with the catalogue's mismatch text, so the answer follows
// setMismatchTitle and the reset in FormClose.
bool TFormConnectKey::showsMismatch() const {
    return LabConnectKeyMsg1.caption() == catalogue_.text(Msg::LabConnectKeyMsgMismatch);
}

void TFormConnectKey::setMismatchTitle(bool mismatch) {
    LabConnectKeyMsg1.setCaption(
        catalogue_.text(mismatch ? Msg::LabConnectKeyMsgMismatch : Msg::LabConnectKeyMsgType));
}

// The field holding the key the user sees: the masked one while hide-characters is checked.
kit::Edit& TFormConnectKey::keyField() {
    return RBHideChar.checked() ? PasswordEdtConnectKey : EdtConnectKey;
}

void TFormConnectKey::showKeyField() {
    EdtConnectKey.setVisible(!RBHideChar.checked());
    PasswordEdtConnectKey.setVisible(RBHideChar.checked());
}

// Each showing starts from an empty, unmasked key. The hide box is cleared before showKeyField, so
// the plain field is the one shown and focused.
void TFormConnectKey::FormShow() {
    LabConnectKeyMsg2.hide();
    RBHideChar.setChecked(false);
    showKeyField();
    EdtConnectKey.setText("");
    PasswordEdtConnectKey.setText("");
    const int maxLength = maxKeyLength(request_.encrypt);
    EdtConnectKey.setMaxLength(maxLength);
    PasswordEdtConnectKey.setMaxLength(maxLength);
    setTypeChoosers();
    keyField().setFocus();
}

// Both combo boxes go back to their first item on every showing, even when hidden. The height
// shrinks to the key-only layout when no chooser is shown, and the bottom-anchored buttons follow
// the edge.
void TFormConnectKey::setTypeChoosers() {
    const Chooser chooser = chooserFor(request_);
    const bool typeShown = chooser != Chooser::None;
    const bool indexShown = chooser == Chooser::WepType;
    LabType.setVisible(typeShown);
    cbType.setVisible(typeShown);
    LabKeyIndex.setVisible(indexShown);
    cbKeyIndex.setVisible(indexShown);
    if (chooser == Chooser::WepType) {
        LabType.setCaption(catalogue_.text(Msg::LabTypeEncrypt));
        cbType.setItems({"Open System", "Shared Key"});
    } else if (chooser == Chooser::SecurityType) {
        LabType.setCaption(catalogue_.text(Msg::LabTypeSecurity));
        cbType.setItems({"AES", "TKIP"});
    }
    cbType.setItemIndex(0);
    cbKeyIndex.setItemIndex(0);
    setClientSize(kWidth, typeShown ? kChooserHeight : kKeyOnlyHeight);
}

// A refused hidden key is not revealed: unchecking the hide box comes with both fields cleared,
// and the focus then goes to the plain field.
void TFormConnectKey::refuseKey() {
    LabConnectKeyMsg2.show();
    if (RBHideChar.checked()) {
        RBHideChar.setChecked(false);
        EdtConnectKey.setText("");
        PasswordEdtConnectKey.setText("");
    }
    keyField().setFocus();
}

// Example: the WEP chooser with Shared Key (item 1) and key index item 2 gives auth shared and
// keyIndex 3. No selection (-1) counts as the first item. The cipher chooser sets keyIndex to 0.
void TFormConnectKey::applyChoices() {
    const bool firstType = cbType.itemIndex() <= 0;
    switch (chooserFor(request_)) {
    case Chooser::WepType:
        request_.auth = firstType ? security::kAuthOpen : security::kAuthShared;
        request_.keyIndex = static_cast<uint8_t>(std::max(cbKeyIndex.itemIndex(), 0) + 1);
        break;
    case Chooser::SecurityType:
        request_.encrypt = firstType ? security::kEncryptAes : security::kEncryptTkip;
        request_.keyIndex = 0;
        break;
    case Chooser::None:
        break;
    }
}

// The length is checked against the request's original codes, before applyChoices. An either-size
// WEP request is then narrowed by the key's length: 10 characters gives WEP-64, 26 gives WEP-128.
// The form is hidden before the host takes over and closed only after the host call returns.
void TFormConnectKey::btnConnectKeyOKClick() {
    const std::string key = keyField().text();
    const int length = keyField().length();
    if (!keyLengthFits(request_.encrypt, length)) {
        refuseKey();
        return;
    }
    applyChoices();
    if (request_.encrypt == security::kEncryptWepEitherSize)
        request_.encrypt = wep64Length(length) ? security::kEncryptWep64 : security::kEncryptWep128;
    hide();
    request_.key = key;
    host_.connectWithKey(request_);
    close();
}

// Closing first runs FormClose, which resets the title, and only then does the host restart the
// stored profiles.
void TFormConnectKey::btnConnectKeyCancelClick() {
    close();
    host_.retryStoredProfiles();
}

void TFormConnectKey::RBHideCharClick() {
    showKeyField();
}

// Copying on exit keeps both fields equal, so toggling the hide box shows the same key.
void TFormConnectKey::EdtConnectKeyExit() {
    PasswordEdtConnectKey.setText(EdtConnectKey.text());
}

void TFormConnectKey::PasswordEdtConnectKeyExit() {
    EdtConnectKey.setText(PasswordEdtConnectKey.text());
}

// Hands keys to answerDialogKeys with the OK and Cancel handlers as its two actions.
void TFormConnectKey::FormKeyDown(int& key) {
    answerDialogKeys(
        key, [this] { btnConnectKeyOKClick(); }, [this] { btnConnectKeyCancelClick(); });
}

// Every close, whether after OK or Cancel, drops the mismatch title, so the next prompt opens with
// the plain one.
void TFormConnectKey::FormClose(kit::CloseAction&) {
    setMismatchTitle(false);
}

} // namespace ui
