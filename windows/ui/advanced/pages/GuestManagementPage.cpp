/*
 * Drives the Guest Management page by reading the router's guest lists, filling the three list
 * views and running Approve, Block and Delete. On show, the page reads the lists on a page worker.
 * The reply observer registered in the constructor turns each WAIT_ACCESSRIGHT_GET reply into
 * rows, posts them to the UI thread and splits them over the lists by list code. known_, stale_
 * and loading_ decide whether a show starts a read, and notYetShown_ enables Approve and Block at
 * the first show. An action hands the ticked MAC cells of the active list to GuestActions and,
 * when any batch was taken, marks the lists stale and reads them again.
 */
#include "ui/advanced/pages/GuestManagementPage.h"

#include "channel/Address.h"
#include "channel/AnsiCodePage.h"
#include "kit/EventLoop.h"
#include "ui/advanced/PageWorker.h"

#include <array>

namespace ui {

namespace {

// The rows of the Unapproved, Approved and Blocked lists, by the list code each guest has.
using GuestRows = std::array<std::vector<kit::ListItem>, 3>;

// Runs inside the reply observer, before the post. The caption is the display name and the only
// sub-item is the MAC text, which is cell 1 that AccessRightClick reads back.
GuestRows guestRows(const channel::GuestList& guests) {
    GuestRows rows;
    for (size_t i = 0; i < guests.count; ++i) {
        const channel::Guest& guest = guests.guests[i];
        // rows.size() is 3, so codes 0, 1 and 2 pick the Unapproved, Approved and Blocked lists. A
        // guest with any higher code is dropped rather than indexing past the array.
        if (guest.listCode >= rows.size()) continue;
        kit::ListItem row;
        row.caption = channel::GuestNameForDisplay(guest.name);
        row.subItems = {channel::MacToText(guest.mac)};
        rows[guest.listCode].push_back(std::move(row));
    }
    return rows;
}

} // namespace

GuestManagementPage::GuestManagementPage(kit::TabSheet& sheet, channel::Channel& channel,
                                         const MessageCatalogue&, GuestManagementPageHost& host,
                                         AdvancedFlags& flags)
    : sheet_(sheet), channel_(channel), host_(host), flags_(flags),
      actions_(channel, host, [&host](const std::string& line) { host.log(line); }) {
    // The three lists share one set of handlers, and each lambda captures its own list pointer so
    // a handler works on the list that raised it.
    for (kit::ListView* list :
         {&ListViewUserControl1, &ListViewUserControl2, &ListViewUserControl3}) {
        list->setCheckBoxes(true);
        list->setMultiSelect(true);
        list->addColumn("", 360);
        list->addColumn("", 210);
        list->onMouseDown = [this, list](int index) {
            ListViewUserControl1MouseDown(*list, index);
        };
        list->onSelectItem = [this, list](int index, bool selected) {
            ListViewUserControl1SelectItem(*list, index, selected);
        };
    }

    sheet_.onShow = [this] { TabSheetUserControlShow(); };
    sheet_.onExit = [this] { TabSheetUserControlExit(); };
    PageControlUserControl.onChange = [this] { PageControlUserControlChange(); };
    btnApprove.onClick = [this] { btnApproveClick(); };
    btnBlock.onClick = [this] { btnBlockClick(); };
    btnDelete.onClick = [this] { btnDeleteClick(); };

    // The rows are built here from the reply's state and moved into the posted task, so the UI
    // thread gets its own copy rather than a reference to state.
    replies_ = channel_.addReplyObserver([this](int status, channel::DeviceState& state) {
        if (status != channel::WAIT_ACCESSRIGHT_GET) return true;
        kit::post([this, rows = guestRows(state.guestManagement)]() mutable {
            ListViewUserControl1.setRows(std::move(rows[0]));
            ListViewUserControl2.setRows(std::move(rows[1]));
            ListViewUserControl3.setRows(std::move(rows[2]));
        });
        return true;
    });
}

void GuestManagementPage::TabSheetUserControlShow() {
    // Approve and Block are enabled once here. After that, PageControlUserControlChange sets them
    // by sub-page.
    if (notYetShown_) {
        notYetShown_ = false;
        btnApprove.setEnabled(true);
        btnBlock.setEnabled(true);
    }
    // No read starts while the window's full refresh runs or while this page's own read is under
    // way.
    if (flags_.fullRefreshRunning || loading_) return;
    // Lists that were read and have not been marked stale are kept, so showing the page again
    // sends nothing.
    if (known_ && !stale_) return;

    // The old rows are cleared before the read so they are not shown while it runs.
    for (kit::ListView* list :
         {&ListViewUserControl1, &ListViewUserControl2, &ListViewUserControl3})
        list->clear();
    host_.reapplyLanguageCharset();
    loading_ = true;
    kit::beginBusy();
    // The read blocks, so it runs on the page worker. The rows arrive through the reply observer;
    // the posted task only updates the flags.
    startPageWorker(channel_, flags_, [this] {
        const bool read = channel_.sendCommand_AccessRight(channel::kDirectionGet);
        kit::post([this, read] {
            if (read) {
                stale_ = false;
                known_ = true;
                loading_ = false;
            }
            // Runs whether or not the read succeeded, pairing the beginBusy above.
            kit::endBusy();
        });
    });
}

void GuestManagementPage::TabSheetUserControlExit() {
    host_.clearOpenedOnGuestManagement();
}

void GuestManagementPage::PageControlUserControlChange() {
    const kit::TabSheet* page = PageControlUserControl.activePage();
    const bool approved = page == &UserConrolTabSheet2;
    const bool blocked = page == &UserConrolTabSheet3;
    // Any page other than the three sub-pages falls back to Unapproved.
    if (!approved && !blocked && page != &UserConrolTabSheet1)
        PageControlUserControl.setActivePage(&UserConrolTabSheet1);
    // The button that would move a guest to the list it is already on is disabled: Approve on
    // Approved, Block on Blocked. Delete stays enabled on every sub-page.
    btnApprove.setEnabled(!approved);
    btnBlock.setEnabled(!blocked);
    btnDelete.setEnabled(true);
    // A sub-page change also reads the lists again if they are stale.
    TabSheetUserControlShow();
}

// A press on a row without the focus ticks it; the selection the press makes toggles nothing.
void GuestManagementPage::ListViewUserControl1MouseDown(kit::ListView& list, int index) {
    // An index below 0 is a press outside the rows, and a press on the focused row ticks nothing.
    if (index < 0 || index == list.itemFocused()) return;
    list.setItemFocused(index);
    list.setChecked(index, true);
}

// Selecting from the keyboard (or Ctrl+A) toggles the tick of each row it selects.
void GuestManagementPage::ListViewUserControl1SelectItem(kit::ListView& list, int index,
                                                         bool selected) {
    // A selection made while the mouse is pressed is skipped, so a click does not undo the tick
    // the mouse-down handler just set.
    if (!selected || list.mousePressing()) return;
    list.setChecked(index, !list.item(index).checked);
}

kit::ListView& GuestManagementPage::activeList() {
    const kit::TabSheet* page = PageControlUserControl.activePage();
    if (page == &UserConrolTabSheet2) return ListViewUserControl2;
    if (page == &UserConrolTabSheet3) return ListViewUserControl3;
    return ListViewUserControl1;
}

void GuestManagementPage::selectAllRows() {
    kit::ListView& list = activeList();
    for (int i = 0; i < list.count(); ++i)
        list.setSelected(i, true);
}

void GuestManagementPage::AccessRightClick(GuestAction action) {
    const kit::ListView& list = activeList();
    std::vector<std::string> tickedMacs;
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i).checked) tickedMacs.push_back(list.cellText(i, 1));
    // Guests of a batch the router took have moved even when a later batch failed.
    if (!actions_.AccessRightClick(tickedMacs, action).listsChanged) return;
    // With stale_ set, the check in TabSheetUserControlShow lets a read through unless a read or
    // the full refresh is already running.
    stale_ = true;
    TabSheetUserControlShow();
}

void GuestManagementPage::windowClosed() {
    known_ = false;
    stale_ = false;
    loading_ = false;
    // With notYetShown_ set again, the next show enables Approve and Block once more.
    notYetShown_ = true;
}

} // namespace ui
