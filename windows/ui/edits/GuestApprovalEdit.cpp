/*
 * A small dialog for changing the guest access code. editCode shows the current code beside an
 * editable copy, and key filtering lets only digits into the new field. Set checks the code and
 * sends it to the router; on success it closes the dialog and tells the host.
 */
#include "ui/edits/GuestApprovalEdit.h"

#include "ui/edits/DialogKeys.h"
#include "ui/edits/SsidKeyFilter.h"
#include "ui/notices/Mesg2.h"

#include <algorithm>

namespace ui {

namespace {
constexpr size_t kAccessCodeLength = 8;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

// Exactly eight ASCII digits: "12345678" passes and "1234567" does not.
bool isAccessCode(const std::string& code) {
    return code.size() == kAccessCodeLength && std::all_of(code.begin(), code.end(), isDigit);
}

TFormGuestApprovalEdit::TFormGuestApprovalEdit(channel::Channel& channel,
                                               GuestApprovalEditHost& host)
    : kit::Form("TFormGuestApprovalEdit"), channel_(channel), host_(host) {
    declareClientSize(257, 65);
    // Key preview lets FormKeyDown see Enter and Escape before the focused control does.
    setKeyPreview(true);
    EdtOriAccessCode.setEnabled(false);
    EdtNewAccessCode.setMaxLength(static_cast<int>(kAccessCodeLength));

    onKeyDown = [this](int& key) { FormKeyDown(key); };
    EdtNewAccessCode.onKeyPress = [this](char32_t& key) { EdtNewAccessCodeKeyPress(key); };
    btnAccessCodeSet.onClick = [this] { btnAccessCodeSetClick(); };
    btnAccessCodeCancel.onClick = [this] { btnAccessCodeCancelClick(); };
}

void TFormGuestApprovalEdit::editCode(const std::string& code) {
    EdtOriAccessCode.setText(code);
    EdtNewAccessCode.setText(code);
    show();
    EdtNewAccessCode.setFocus();
}

void TFormGuestApprovalEdit::FormKeyDown(int& key) {
    answerDialogKeys(
        key, [this] { btnAccessCodeSetClick(); }, [this] { btnAccessCodeCancelClick(); });
}

void TFormGuestApprovalEdit::EdtNewAccessCodeKeyPress(char32_t& key) {
    // Tab is consumed here and the focus is moved by hand.
    if (key == kit::Edit::kTab) {
        key = 0;
        focusNextField(EdtNewAccessCode);
        return;
    }
    // Only digits and Backspace get through; any other key is zeroed.
    const bool taken = key == kit::Edit::kBackspace || (key >= U'0' && key <= U'9');
    if (!taken) key = 0;
}

void TFormGuestApprovalEdit::refuse(Msg entry) {
    host_.showMessage(entry, kMessageError);
    EdtNewAccessCode.setFocus();
}

void TFormGuestApprovalEdit::btnAccessCodeSetClick() {
    const std::string code = EdtNewAccessCode.text();
    if (code.empty()) return refuse(Msg::Mesg2_Error4);
    if (!isAccessCode(code)) return refuse(Msg::Mesg2_Error11);
    if (!channel_.sendCommand_AccessCode(channel::kDirectionSet, code)) {
        // A cancelled exchange fails without a message; the dialog stays open either way.
        if (!channel_.cancelled()) host_.showMessage(Msg::Mesg2_Fail1, kMessageError);
        return;
    }
    host_.showMessage(Msg::Mesg2_Success1, kMessageInformation);
    // The host hears of the new code only after the dialog has closed.
    close();
    host_.accessCodeChanged(code);
}

void TFormGuestApprovalEdit::btnAccessCodeCancelClick() {
    close();
}

} // namespace ui
