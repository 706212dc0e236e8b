/*
 * Turns the router's list of guests waiting for Internet access into one approval pop-up per
 * guest, and sends each answer back. A poll reply refills NotificationListView with the waiting
 * guests and arms the open timer. openApprovalPopups then opens a pop-up for each guest not yet in
 * ShowNotificationListView, whose rows carry the pop-ups' handles. A button, or a close without
 * one (sent as Ignore), removes the guest from both lists and sends the decision. Polling and
 * restacking stop while a decision is made and restart on close only when the guest prompt is on.
 */
#include "ui/notices/GuestNotifications.h"

#include "channel/Address.h"
#include "channel/AnsiCodePage.h"
#include "channel/ValueCoding.h"
#include "kit/EventLoop.h"
#include "ui/notices/TaskbarCorner.h"

#include <algorithm>
#include <string>

namespace ui {

namespace {

// The listCode of a guest still waiting for a decision; guests with any other code are skipped.
constexpr uint8_t kWaitingForDecision = 5;

// A guest is known by its name together with its MAC text.
bool sameGuest(const kit::ListItem& row, const std::string& name, const std::string& mac) {
    // A row without a MAC sub-item never matches.
    return row.caption == name && !row.subItems.empty() && row.subItems[0] == mac;
}

} // namespace

GuestNotifications::GuestNotifications(GuestNotificationParts parts) : p_(parts) {
    p_.guestPollTimer.onTimer = [this] { pollWaitingGuests(); };
    p_.approvalPopupOpenTimer.onTimer = [this] { openApprovalPopups(); };
    p_.approvalPopupRestackTimer.onTimer = [this] { restackApprovalPopups(); };
    // Every reply reaches this observer, which returns true in each case; only the notification
    // get is handled. The list is copied out of the state reference before it may be posted to the
    // UI thread.
    replies_ = p_.channel.addReplyObserver([this](int wizcfgStatus, channel::DeviceState& state) {
        if (wizcfgStatus != channel::WAIT_NOTIFICATION_GET) return true;
        const channel::GuestList reported = state.notifications;
        if (kit::isUiThread())
            queueWaitingGuests(reported);
        else
            kit::post([this, reported] { queueWaitingGuests(reported); });
        return true;
    });
}

// The timers are the main form's: they stop calling in here when this goes.
GuestNotifications::~GuestNotifications() {
    // The observer is ended first, so no later reply reaches queueWaitingGuests.
    replies_.end();
    for (kit::Timer* timer :
         {&p_.guestPollTimer, &p_.approvalPopupOpenTimer, &p_.approvalPopupRestackTimer}) {
        timer->setEnabled(false);
        timer->onTimer = nullptr;
    }
}

void GuestNotifications::pollWaitingGuests() {
    // While the site survey window is open it polls on its own, so no poll is sent from here.
    if (p_.host.siteSurveyOpen()) return;
    p_.host.log("Get Notification.");
    p_.channel.sendCommand_Notification(channel::kDirectionGet);
}

void GuestNotifications::queueWaitingGuests(const channel::GuestList& reported) {
    // Rebuilt from each reply, so guests no longer waiting drop out. Rows of shown pop-ups are
    // left alone.
    p_.NotificationListView.clear();
    for (size_t i = 0; i < reported.count; ++i) {
        // Once the program is closing the rest of the reply is dropped, and the open timer is not
        // armed.
        if (p_.host.closing()) return;
        const channel::Guest& guest = reported.guests[i];
        if (guest.listCode != kWaitingForDecision) continue;
        p_.host.log("NotificationListView add.");
        p_.NotificationListView.addItem({guest.name, {channel::MacToText(guest.mac)}});
    }
    if (p_.NotificationListView.count() > 0) p_.approvalPopupOpenTimer.setEnabled(true);
}

platform::TaskbarPosition GuestNotifications::taskbar() {
    platform::TaskbarPosition taskbar;
    if (p_.host.taskbarPosition(taskbar)) return taskbar;
    // Without the shell's answer the pop-ups stack up from the work area's bottom edge.
    const platform::ScreenRect work = p_.host.workArea();
    return {platform::TaskbarEdge::Bottom, {work.left, work.bottom, work.right, work.bottom}};
}

void GuestNotifications::openApprovalPopups() {
    // Works as a one-shot: queueWaitingGuests and restackApprovalPopups arm it again.
    p_.approvalPopupOpenTimer.setEnabled(false);
    const platform::TaskbarPosition bar = taskbar();
    for (int i = 0; i < p_.NotificationListView.count(); ++i) {
        const kit::ListItem guest = p_.NotificationListView.item(i);
        const kit::ListView& shown = p_.ShowNotificationListView;
        bool alreadyShown = false;
        for (int row = 0; row < shown.count() && !alreadyShown; ++row)
            alreadyShown = sameGuest(shown.item(row), guest.caption, guest.subItems.at(0));
        if (!alreadyShown) openNotice(guest, bar);
    }
}

void GuestNotifications::setTexts(TFormApproveNotice& notice) {
    // The caption and Ignore come from the message catalogue. Approve and Block reuse the advanced
    // window's captions by button name, and keep their own text when none is found.
    notice.setCaption(p_.catalogue.text(Msg::FormApproveNotice_Caption));
    notice.LabApproveNoticeMsg2.setCaption(p_.catalogue.text(Msg::LabApproveNoticeMsg1_Caption));
    notice.btnIgnore.setCaption(p_.catalogue.text(Msg::btnIgnore_Caption));
    for (kit::Button* button : {&notice.btnApprove, &notice.btnBlock})
        if (auto text = p_.texts.text("TFormAdvanced", button->name(), TargetKind::Caption))
            button->setCaption(*text);
}

void GuestNotifications::openNotice(const kit::ListItem& guest,
                                    const platform::TaskbarPosition& taskbar) {
    // openCount_ gives the stack slot: with two pop-ups open, the next takes slot 3. Handles only
    // increase, so each pop-up has its own.
    const int position = ++openCount_;
    const intptr_t handle = ++nextHandle_;
    notices_.push_back({handle, std::make_unique<TFormApproveNotice>()});
    TFormApproveNotice& notice = *notices_.back().form;
    notice.setFontCharset(p_.host.languageCharset());
    setTexts(notice);
    // Sized from its layout in the language's font, so it scales with the DPI.
    const kit::Size size = notice.measure();
    const ScreenOrigin origin = stackedBesideTaskbar(taskbar, size.width, size.height, position);
    notice.setPosition(origin.left, origin.top);
    const std::string& mac = guest.subItems.at(0);
    // The router's name is in the system code page, with character references.
    notice.setGuest(guest.caption, mac, channel::GuestNameForDisplay(guest.caption));
    // Capturing the form by reference holds while notices_ owns it, which lasts until noticeClosed
    // releases it.
    notice.onDecision = [this, &notice](GuestDecision decision) { decide(notice, decision); };
    notice.onClosed = [this, handle] { noticeClosed(handle); };
    // The handle is stored in data, which restackApprovalPopups uses to find the pop-up again.
    kit::ListItem row{guest.caption, {mac, std::to_string(handle)}};
    row.data = handle;
    p_.ShowNotificationListView.addItem(std::move(row));
    notice.show();
    p_.host.log("ShowNotificationListView - UserName :" + guest.caption);
    p_.host.log("ShowNotificationListView - MAC address :" + mac);
}

void GuestNotifications::stopPollingAndRestacking() {
    p_.guestPollTimer.setEnabled(false);
    p_.approvalPopupRestackTimer.setEnabled(false);
}

void GuestNotifications::decide(TFormApproveNotice& notice, GuestDecision decision) {
    // The notice is marked answered before its close, so noticeClosed sends no second, Ignore
    // decision.
    stopPollingAndRestacking();
    notice.setAnswered();
    p_.host.guestDecisionMade(sendDecision(notice, decision));
    notice.close();
}

// The guest's rows are removed first. One guest is then sent: the name as the router gave it, the
// MAC read back from its text, and the decision as listCode. Returns whether the router took it.
bool GuestNotifications::sendDecision(TFormApproveNotice& notice, GuestDecision decision) {
    removeRows(p_.ShowNotificationListView, notice, "Delete ShowNotificationListView");
    removeRows(p_.NotificationListView, notice, "Delete NotificationListView");
    channel::Guest answer;
    answer.name = notice.userName();
    channel::ReadMac(notice.macText(), answer.mac);
    answer.listCode = decision;
    channel::GuestList decisions;
    decisions.count = 1;
    decisions.guests[0] = answer;
    return p_.channel.sendCommand_Notification(channel::kDirectionSet, decisions);
}

void GuestNotifications::removeRows(kit::ListView& list, const TFormApproveNotice& notice,
                                    const char* logLine) {
    // Walks backwards, so a removal does not shift the rows still to be checked; duplicate rows of
    // the guest all go.
    for (int row = list.count() - 1; row >= 0; --row) {
        if (!sameGuest(list.item(row), notice.userName(), notice.macText())) continue;
        p_.host.log(logLine);
        list.removeItem(row);
    }
}

void GuestNotifications::noticeClosed(intptr_t handle) {
    const auto open = std::find_if(notices_.begin(), notices_.end(),
                                   [handle](const OpenNotice& n) { return n.handle == handle; });
    if (open == notices_.end()) return;
    TFormApproveNotice& closed = *open->form;
    // Closed without a button: the guest is sent Ignore, and the host is not told the result.
    if (!closed.answered()) {
        stopPollingAndRestacking();
        closed.setAnswered();
        sendDecision(closed, kGuestIgnore);
    }
    removeRows(p_.ShowNotificationListView, closed, "FormClose - Delete ShowNotificationListView");
    removeRows(p_.NotificationListView, closed, "FormClose - Delete NotificationListView");
    --openCount_;
    // Polling and restacking resume only while the guest prompt is the chosen method.
    if (p_.host.guestPromptOn()) {
        p_.guestPollTimer.setEnabled(true);
        p_.approvalPopupRestackTimer.setEnabled(true);
    }
    // Freed once its close has run to the end.
    std::shared_ptr<TFormApproveNotice> freed(std::move(open->form));
    notices_.erase(open);
    // The posted empty task holds the last reference, so the form is destroyed on a later turn of
    // the loop, outside its own close handler.
    kit::post([freed] {});
}

void GuestNotifications::restackApprovalPopups() {
    // Both timers pause while the pop-ups move. Afterwards only the open timer is armed, which
    // opens pop-ups for guests still waiting without one.
    p_.approvalPopupOpenTimer.setEnabled(false);
    p_.approvalPopupRestackTimer.setEnabled(false);
    const platform::TaskbarPosition bar = taskbar();
    const kit::ListView& shown = p_.ShowNotificationListView;
    for (int row = 0; row < shown.count(); ++row) {
        TFormApproveNotice* moved = notice(shown.item(row).data);
        if (!moved) continue;
        // The same stacking as when they opened, for whichever edge the taskbar is on.
        const kit::Size size = moved->measure();
        // Slots follow the row order, so a close closes the gap: if the first of three pop-ups
        // closed, the other two move to slots 1 and 2.
        const ScreenOrigin origin = stackedBesideTaskbar(bar, size.width, size.height, row + 1);
        moved->setPosition(origin.left, origin.top);
    }
    p_.approvalPopupOpenTimer.setEnabled(true);
}

// Returns null for a handle that is not in notices_; the restack skips such rows.
TFormApproveNotice* GuestNotifications::notice(intptr_t handle) const {
    for (const OpenNotice& open : notices_)
        if (open.handle == handle) return open.form.get();
    return nullptr;
}

// Only visible forms are returned, so a pop-up that Approve has already hidden is left out.
std::vector<TFormApproveNotice*> GuestNotifications::openNotices() const {
    std::vector<TFormApproveNotice*> open;
    for (const OpenNotice& notice : notices_)
        if (notice.form->visible()) open.push_back(notice.form.get());
    return open;
}

} // namespace ui
