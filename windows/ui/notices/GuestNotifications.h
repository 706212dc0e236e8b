#pragma once
// Guests waiting for the Internet: polls the router's notifications, queues the waiting guests
// in the main form's two lists, opens one approval pop-up per guest stacked from the taskbar
// corner, and sends each decision back.
#include "channel/Channel.h"
#include "kit/ListView.h"
#include "kit/Timer.h"
#include "ui/notices/ApproveNotice.h"
#include "ui/texts/ControlTexts.h"
#include "ui/texts/MessageCatalogue.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ui {

struct GuestNotificationParts {
    channel::Channel& channel;
    const MessageCatalogue& catalogue;
    // The advanced window's Approve and Block captions, as translated.
    const ControlTexts& texts;
    // The main form's queues: guests waiting (name, MAC) and guests with an open pop-up
    // (name, MAC, pop-up handle).
    kit::ListView& NotificationListView;
    kit::ListView& ShowNotificationListView;
    kit::Timer& guestPollTimer;
    kit::Timer& approvalPopupOpenTimer;
    kit::Timer& approvalPopupRestackTimer;
    ApproveNoticeHost& host;
};

class GuestNotifications {
  public:
    // Takes over the three timers and follows every get_notification reply.
    explicit GuestNotifications(GuestNotificationParts parts);
    ~GuestNotifications();
    GuestNotifications(const GuestNotifications&) = delete;
    GuestNotifications& operator=(const GuestNotifications&) = delete;

    void pollWaitingGuests();
    void openApprovalPopups();
    void restackApprovalPopups();
    // The reply of get_notification: the guests the router reports as waiting.
    void queueWaitingGuests(const channel::GuestList& reported);

    // The open pop-ups, in the order they opened.
    std::vector<TFormApproveNotice*> openNotices() const;

  private:
    struct OpenNotice {
        intptr_t handle;
        std::unique_ptr<TFormApproveNotice> form;
    };

    platform::TaskbarPosition taskbar();
    void openNotice(const kit::ListItem& guest, const platform::TaskbarPosition& taskbar);
    void setTexts(TFormApproveNotice& notice);
    void decide(TFormApproveNotice& notice, GuestDecision decision);
    bool sendDecision(TFormApproveNotice& notice, GuestDecision decision);
    void stopPollingAndRestacking();
    void noticeClosed(intptr_t handle);
    void removeRows(kit::ListView& list, const TFormApproveNotice& notice, const char* logLine);
    TFormApproveNotice* notice(intptr_t handle) const;

    GuestNotificationParts p_;
    std::vector<OpenNotice> notices_;
    int openCount_ = 0;
    intptr_t nextHandle_ = 0;
    // The pop-ups follow the channel's notification replies until this goes.
    channel::ReplySubscription replies_;
};

} // namespace ui
