/*
 * Builds the Guest Access page, reads the access code and the guest approval method from the
 * router on a worker, and sends the method when the user picks the other box. Each read runs its
 * command on the worker and posts the result to the UI thread. readMethod clears ready_ and
 * showMethod sets it again after filling the boxes, so RBGuestPromptClick sends nothing in
 * between. accessCodeKnown_ and methodKnown_ are set by the full refresh and cleared by
 * windowClosed; once both are set, the page's own refresh skips the router.
 */
#include "ui/advanced/pages/GuestAccessPage.h"

#include "kit/EventLoop.h"
#include "ui/advanced/PageWorker.h"

namespace ui {

GuestAccessPage::GuestAccessPage(kit::TabSheet& sheet, channel::Channel& channel,
                                 const MessageCatalogue&, GuestAccessPageHost& host,
                                 AdvancedFlags& flags)
    : sheet_(sheet), channel_(channel), host_(host), flags_(flags) {
    // The code changes only through the access code dialog and showAccessCode.
    EdtAccessCode.setReadOnly(true);
    for (kit::Control* hidden : std::initializer_list<kit::Control*>{
             &LabGuestSSID1, &LabGuestSSIDValue1, &btnEditGuestSSID, &LabGuestMsg2, &LabGuestMsg3,
             &LabGuestMsg4})
        hidden->hide();

    sheet_.onShow = [this] { TabSheetGuestApprovalShow(); };
    // Both boxes share one handler, which reads RBGuestPrompt.
    RBGuestPrompt.onClick = [this] { RBGuestPromptClick(); };
    RBAccessCode.onClick = [this] { RBGuestPromptClick(); };
    btnEditAccessCode.onClick = [this] { btnEditAccessCodeClick(); };
    btnEditGuestSSID.onClick = [this] { btnEditGuestSSIDClick(); };
}

void GuestAccessPage::TabSheetGuestApprovalShow() {
    if (flags_.fullRefreshRunning || (accessCodeKnown_ && methodKnown_)) return;
    // Stays disabled until the refresh's last post enables it again.
    btnEditGuestSSID.setEnabled(false);
    kit::beginBusy();
    startPageWorker(channel_, flags_, [this] {
        std::optional<channel::GuestNetwork> guest;
        if (channel_.sendCommand_GuestWLAP(channel::kDirectionGet))
            guest = channel_.snapshot().guestNetwork;
        // The host gets an empty optional when get_guest failed.
        kit::post([this, guest] { host_.guestNetworkRead(guest); });
        // The results are ignored here, so the page's own refresh never sets the known flags.
        readAccessCode();
        readMethod();
        kit::post([this] {
            kit::endBusy();
            btnEditGuestSSID.setEnabled(true);
        });
    });
}

void GuestAccessPage::refreshFromRouter() {
    if (readAccessCode()) accessCodeKnown_ = true;
    if (readMethod()) methodKnown_ = true;
}

bool GuestAccessPage::readAccessCode() {
    const bool read = channel_.sendCommand_AccessCode(channel::kDirectionGet);
    // A failed read blanks the field.
    const std::string code = read ? channel_.snapshot().access_code : std::string();
    kit::post([this, code] { EdtAccessCode.setText(code); });
    return read;
}

bool GuestAccessPage::readMethod() {
    ready_ = false;
    std::optional<bool> prompt;
    if (channel_.sendCommand_GuestApproval(channel::kDirectionGet))
        prompt = channel_.snapshot().popup_enabled != 0;
    kit::post([this, prompt] { showMethod(prompt); });
    return prompt.has_value();
}

// Unread, the access code is taken as the method, so that no guest is prompted for.
void GuestAccessPage::showMethod(std::optional<bool> prompt) {
    const bool promptChosen = prompt.value_or(false);
    host_.setSurveyGuestPrompt(promptChosen);
    host_.setNotificationTimer(promptChosen);
    // When the method is unread, the boxes and the edit button keep their state, while the survey
    // switch and the timer follow the access code.
    if (prompt) {
        (promptChosen ? RBGuestPrompt : RBAccessCode).setChecked(true);
        // Editing the code is allowed only under the access code method.
        btnEditAccessCode.setEnabled(!promptChosen);
    }
    // Set even after a failed read, so clicks work again.
    ready_ = true;
}

void GuestAccessPage::RBGuestPromptClick() {
    if (flags_.loading || !ready_) return;
    host_.log("RBGuestPromptClick");
    host_.showApplyProgress();
    const bool prompt = RBGuestPrompt.checked();
    // The timer, the edit button and the survey switch follow the clicked box even when the set
    // fails.
    host_.setNotificationTimer(prompt);
    const bool saved = channel_.sendCommand_GuestApproval(channel::kDirectionSet, prompt);
    // Closing the notice sets the notification timer from the survey window's switch, so the
    // switch takes the new method first.
    btnEditAccessCode.setEnabled(!prompt);
    host_.setSurveyGuestPrompt(prompt);
    reportChange(host_, channel_, saved);
}

void GuestAccessPage::btnEditAccessCodeClick() {
    host_.editAccessCode(EdtAccessCode.text());
}

void GuestAccessPage::btnEditGuestSSIDClick() {
    // The name comes from the hidden label's caption, as set by setGuestNameCopy.
    host_.editGuestName(LabGuestSSIDValue1.caption());
}

void GuestAccessPage::windowClosed() {
    accessCodeKnown_ = false;
    methodKnown_ = false;
}

void GuestAccessPage::setGuestNameCopy(const std::string& text, const std::string& hint) {
    LabGuestSSIDValue1.setCaption(text);
    LabGuestSSIDValue1.setHint(hint);
}

void GuestAccessPage::showAccessCode(const std::string& code) {
    EdtAccessCode.setText(code);
}

void GuestAccessPage::setEditGuestSsidEnabled(bool enabled) {
    btnEditGuestSSID.setEnabled(enabled);
}

} // namespace ui
