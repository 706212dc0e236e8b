#pragma once
// The Guest Management page of the advanced settings window: the guests the router knows, in
// three lists (Unapproved, Approved, Blocked), and Approve, Block and Delete for the ticked ones.
#include "channel/Channel.h"
#include "kit/Button.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/ListView.h"
#include "kit/PageControl.h"
#include "ui/advanced/AdvancedPage.h"
#include "ui/advanced/pages/GuestActions.h"
#include "ui/texts/MessageCatalogue.h"

#include <string>
#include <vector>

namespace ui {

// What the page needs from the rest of the utility.
class GuestManagementPageHost : public AdvancedPageHost {
  public:
    // The main form's opened-on-Guest-Management flag: the approval notice stops refreshing
    // the page once it has been left.
    virtual void clearOpenedOnGuestManagement() = 0;
};

class GuestManagementPage {
  public:
    GuestManagementPage(kit::TabSheet& sheet, channel::Channel& channel,
                        const MessageCatalogue& catalogue, GuestManagementPageHost& host,
                        AdvancedFlags& flags);
    ~GuestManagementPage() { replies_.end(); }

  private:
    kit::TabSheet& sheet_;

  public:
    kit::Label LabGuestManagementMsg{
        sheet_.form(), {"LabGuestManagementMsg", {10, 8, 480, 10}, kit::kAnchorLeft, &sheet_}};
    kit::PageControl PageControlUserControl{
        sheet_.form(), {"PageControlUserControl", {10, 22, 420, 250}, kit::kAnchorLeft, &sheet_}};
    kit::TabSheet UserConrolTabSheet1{sheet_.form(), "UserConrolTabSheet1", PageControlUserControl};
    kit::TabSheet UserConrolTabSheet2{sheet_.form(), "UserConrolTabSheet2", PageControlUserControl};
    kit::TabSheet UserConrolTabSheet3{sheet_.form(), "UserConrolTabSheet3", PageControlUserControl};
    kit::ListView ListViewUserControl1{
        sheet_.form(),
        {"ListViewUserControl1", {4, 4, 404, 222}, kit::kAnchorLeft, &UserConrolTabSheet1}};
    kit::ListView ListViewUserControl2{
        sheet_.form(),
        {"ListViewUserControl2", {4, 4, 404, 222}, kit::kAnchorLeft, &UserConrolTabSheet2}};
    kit::ListView ListViewUserControl3{
        sheet_.form(),
        {"ListViewUserControl3", {4, 4, 404, 222}, kit::kAnchorLeft, &UserConrolTabSheet3}};
    kit::Button btnApprove{sheet_.form(),
                           {"btnApprove", {440, 40, 56, 14}, kit::kAnchorLeft, &sheet_}};
    kit::Button btnBlock{sheet_.form(), {"btnBlock", {440, 60, 56, 14}, kit::kAnchorLeft, &sheet_}};
    kit::Button btnDelete{sheet_.form(),
                          {"btnDelete", {440, 80, 56, 14}, kit::kAnchorLeft, &sheet_}};

    // Also run after a sub-page change, after a successful action and by the approval notice.
    void TabSheetUserControlShow();
    void TabSheetUserControlExit();
    void PageControlUserControlChange();
    void ListViewUserControl1MouseDown(kit::ListView& list, int index);
    void ListViewUserControl1SelectItem(kit::ListView& list, int index, bool selected);
    void btnApproveClick() { AccessRightClick(GuestAction::Approve); }
    void btnBlockClick() { AccessRightClick(GuestAction::Block); }
    void btnDeleteClick() { AccessRightClick(GuestAction::Delete); }

    // The window closed: the lists are read again at the next opening.
    void windowClosed();
    // A guest was decided on elsewhere: the next show reads the lists again.
    void markListsStale() { stale_ = true; }
    bool listsStale() const { return stale_; }
    // Ctrl+A: selects every row of the active sub-page's list.
    void selectAllRows();

  private:
    kit::ListView& activeList();
    void AccessRightClick(GuestAction action);

    channel::Channel& channel_;
    GuestManagementPageHost& host_;
    AdvancedFlags& flags_;
    GuestActions actions_;
    bool known_ = false;
    bool stale_ = false;
    // get_usercontrol is under way; a failed read leaves it set until the window closes.
    bool loading_ = false;
    bool notYetShown_ = true;
    // The lists fill from the channel's guest replies until the page goes.
    channel::ReplySubscription replies_;
};

} // namespace ui
