/*
 * Keeps the router's connection profile list on the page. A show starts a background read, and its
 * reply, caught by the channel observer set up in the constructor, fills the rows on the UI
 * thread. The worker's own result decides whether the list or the unread notice is shown. Add,
 * Edit, Remove and the moves change only the local rows, renumbering them each time. Apply sends
 * every row at once, and Import hands the computer's profiles over and then reads the list again.
 * profilesKnown_ links show, Apply and import: only a successful read sets it, and a close or a
 * successful hand-over clears it.
 */
#include "ui/advanced/pages/WirelessProfilePage.h"

#include "kit/EventLoop.h"
#include "ui/advanced/PageWorker.h"
#include "ui/advanced/pages/ProfileRows.h"
#include "ui/notices/Mesg2.h"

#include <algorithm>

namespace ui {

WirelessProfilePage::WirelessProfilePage(kit::TabSheet& sheet, channel::Channel& channel,
                                         const MessageCatalogue& catalogue,
                                         WirelessProfilePageHost& host, AdvancedFlags& flags)
    : sheet_(sheet), channel_(channel), catalogue_(catalogue), host_(host), flags_(flags) {
    // Hidden until a read fails; otherwise the list is shown in its place.
    LabProfilesUnread.setVisible(false);
    // The key table names the three shown columns; the hidden ones hold the profile's parts.
    for (const auto& [caption, width] : {std::pair{"", 104},
                                         {"", 346},
                                         {"", 170},
                                         {"Auth", 0},
                                         {"Encrypt", 0},
                                         {"Key", 0},
                                         {"DefaultKey", 0},
                                         {"Manually", 0}})
        ListViewWirelessProfile.addColumn(caption, width);

    sheet.onShow = [this] { TabSheetWirelessProfileShow(); };
    sheet.onExit = [this] { TabSheetWirelessProfileExit(); };
    ListViewWirelessProfile.onDblClick = [this] { ListViewWirelessProfileDblClick(); };
    btnAdd.onClick = [this] { btnAddClick(); };
    btnEdit.onClick = [this] { btnEditClick(); };
    btnRemove.onClick = [this] { btnRemoveClick(); };
    btnMoveup.onClick = [this] { btnMoveupClick(); };
    btnMovedown.onClick = [this] { btnMovedownClick(); };
    btnApply.onClick = [this] { btnApplyClick(); };
    btnImportProfiles.onClick = [this] { btnImportProfilesClick(); };
    for (kit::MenuItem* item :
         {&MenuRemove, &MenuMoveUp, &MenuMoveDown, &MenuSeparator, &MenuProperties})
        PopupMenuWirelessProfile.items().add(*item);
    // The menu items reuse the buttons' handlers, so the selected-row checks stay in one place.
    MenuRemove.onClick = [this] { btnRemoveClick(); };
    MenuMoveUp.onClick = [this] { btnMoveupClick(); };
    MenuMoveDown.onClick = [this] { btnMovedownClick(); };
    MenuProperties.onClick = [this] { btnEditClick(); };
    PopupMenuWirelessProfile.onPopup = [this] { PopupMenuWirelessProfilePopup(); };
    ListViewWirelessProfile.setPopupMenu(&PopupMenuWirelessProfile);

    // The list is filled while the reply is parsed, and shown on the UI thread.
    replies_ = channel_.addReplyObserver([this](int status, channel::DeviceState& state) {
        // Only the profile list reply fills the rows; any other status passes by untouched.
        if (status != channel::WAIT_CONPROFILE_GET) return true;
        // The rows are built on the replying thread and moved into the posted task, so only the UI
        // thread touches the list view.
        std::vector<kit::ListItem> rows = profileRows(state.connectionProfiles, unsecuredText());
        kit::post([this, rows = std::move(rows)]() mutable {
            ListViewWirelessProfile.setRows(std::move(rows));
        });
        return true;
    });
}

// A list read still running holds the page: it ends, and what it handed over runs, first.
WirelessProfilePage::~WirelessProfilePage() {
    // The subscription ends before the wait, so no reply can post a new task once the pending ones
    // have been drained.
    replies_.end();
    if (kit::isUiThread()) {
        kit::waitForWorkers();
        kit::processMessages();
    }
}

void WirelessProfilePage::windowClosed() {
    markStale();
}

void WirelessProfilePage::markStale() {
    // Only the flag is cleared; the rows stay on screen until the next show clears them and reads
    // them again.
    profilesKnown_ = false;
}

std::string WirelessProfilePage::unsecuredText() const {
    return catalogue_.text(Msg::SiteSurveyUnsecured);
}

void WirelessProfilePage::restartTimers() {
    host_.setNotificationTimer(host_.guestPromptChosen());
    host_.setSurveyStateTimer(true);
}

void WirelessProfilePage::TabSheetWirelessProfileShow() {
    // While a full refresh runs the page is left as it is, and leftPage_ is not even cleared.
    if (flags_.fullRefreshRunning) return;
    leftPage_ = false;
    // A list already read is kept, so local edits not yet applied survive leaving and returning to
    // the page.
    if (profilesKnown_) return;
    // Both timers stay off for the whole read; the posted task restarts them on every path.
    host_.setNotificationTimer(false);
    host_.setSurveyStateTimer(false);
    // Emptied first so that rows from an earlier read never mix with the reply's rows.
    ListViewWirelessProfile.clear();
    host_.reapplyLanguageCharset();
    startPageWorker(channel_, flags_, [this] {
        // The count of window closings when the read starts; the posted task compares it to spot a
        // close during the read.
        const unsigned opening = workerOpening(flags_);
        kit::beginBusy();
        // The rows arrive through the observer; this result only says whether the read as a whole
        // succeeded.
        const bool read = channel_.sendCommand_ConProfile(channel::kDirectionGet);
        kit::endBusy();
        kit::post([this, read, opening] {
            // A read that ended as the window closed belongs to that opening, not the next.
            if (flags_.closings != opening) return restartTimers();
            // A failed read leaves profilesKnown_ false, so the next show reads again and Apply
            // stays refused.
            if (read) profilesKnown_ = true;
            LabProfilesUnread.setCaption(catalogue_.text(Msg::Mesg2_Error9));
            // The message takes the list's place: an empty list would look like no profiles.
            ListViewWirelessProfile.setVisible(read);
            LabProfilesUnread.setVisible(!read);
            restartTimers();
        });
    });
}

void WirelessProfilePage::TabSheetWirelessProfileExit() {
    leftPage_ = true;
}

void WirelessProfilePage::ListViewWirelessProfileDblClick() {
    if (ListViewWirelessProfile.selectedIndex() >= 0) btnEditClick();
}

int WirelessProfilePage::selectedRowOrRefuse() {
    const int row = ListViewWirelessProfile.selectedIndex();
    if (row < 0) host_.showMessage(Msg::Mesg2_Error19, kMessageError);
    return row;
}

// Passing -1 matches no row, so every SSID is returned, as Add needs.
std::vector<std::string> WirelessProfilePage::ssidsExcept(int row) const {
    std::vector<std::string> ssids;
    for (int i = 0; i < ListViewWirelessProfile.count(); ++i)
        if (i != row) ssids.push_back(ListViewWirelessProfile.cellText(i, kSsidColumn));
    return ssids;
}

// Captions are 1-based positions, e.g. three rows read 1, 2, 3 after any insert, removal or move.
void WirelessProfilePage::renumber() {
    for (int i = 0; i < ListViewWirelessProfile.count(); ++i)
        ListViewWirelessProfile.setCaption(i, std::to_string(i + 1));
}

void WirelessProfilePage::putOnTop(const channel::Profile& profile, int replacedRow) {
    // The old row goes before the insert, so the edited profile appears once, at the top; Add
    // passes -1 and removes nothing.
    if (replacedRow >= 0) ListViewWirelessProfile.removeItem(replacedRow);
    ListViewWirelessProfile.insertItem(0, profileRow(profile, unsecuredText()));
    ListViewWirelessProfile.selectOnly(0);
    renumber();
}

void WirelessProfilePage::moveRow(int from, int to) {
    // A copy, because the row is removed before it is inserted again. `to` then indexes the
    // shorter list: moving row 2 down in five rows inserts at 3 of four.
    const kit::ListItem row = ListViewWirelessProfile.item(from);
    ListViewWirelessProfile.removeItem(from);
    ListViewWirelessProfile.insertItem(to, row);
    ListViewWirelessProfile.selectOnly(to);
    renumber();
}

void WirelessProfilePage::PopupMenuWirelessProfilePopup() {
    const int row = ListViewWirelessProfile.selectedIndex();
    const int last = ListViewWirelessProfile.count() - 1;
    MenuRemove.setEnabled(row >= 0);
    MenuProperties.setEnabled(row >= 0);
    // With no selection the row is -1, so all four stay off; with one row last is 0, so neither
    // move is enabled.
    MenuMoveUp.setEnabled(row > 0);
    MenuMoveDown.setEnabled(row >= 0 && row < last);
}

void WirelessProfilePage::btnAddClick() {
    // A full list is refused before the dialog opens, so Add never grows it past kMaxProfiles.
    if (ListViewWirelessProfile.count() >= static_cast<int>(channel::kMaxProfiles)) {
        host_.showMessage(Msg::Mesg2_Error26, kMessageError);
        return;
    }
    if (const auto profile = host_.editProfile(std::nullopt, ssidsExcept(-1)))
        putOnTop(*profile, -1);
}

void WirelessProfilePage::btnEditClick() {
    const int row = selectedRowOrRefuse();
    if (row < 0) return;
    const channel::Profile current = profileOfRow(ListViewWirelessProfile.item(row));
    if (const auto profile = host_.editProfile(current, ssidsExcept(row))) putOnTop(*profile, row);
}

void WirelessProfilePage::btnRemoveClick() {
    // This only asks; the row goes only when the question's Yes calls deleteSelectedRow.
    if (selectedRowOrRefuse() < 0) return;
    host_.showMessage(Msg::Mesg2_Error18, kMessageQuestion);
}

void WirelessProfilePage::deleteSelectedRow() {
    const int row = ListViewWirelessProfile.selectedIndex();
    // The selection is read again when the answer comes; if none is selected, nothing is removed.
    if (row < 0) return;
    ListViewWirelessProfile.removeItem(row);
    renumber();
}

void WirelessProfilePage::btnMoveupClick() {
    const int row = selectedRowOrRefuse();
    if (row > 0) moveRow(row, row - 1);
}

void WirelessProfilePage::btnMovedownClick() {
    const int row = selectedRowOrRefuse();
    if (row >= 0 && row + 1 < ListViewWirelessProfile.count()) moveRow(row, row + 1);
}

void WirelessProfilePage::btnApplyClick() {
    // A list that was never read would replace the router's profiles with what it lacks.
    if (!profilesKnown_) return host_.showMessage(Msg::Mesg2_Error9, kMessageError);
    kit::beginBusy();
    host_.setNotificationTimer(false);
    host_.setSurveyStateTimer(false);
    host_.log("ConProfileClick");
    // Over USB no question is asked. Otherwise the flag is cleared and Mesg2_Error28 is asked, and
    // the flag is read right after that, so only a Yes that has set it by then lets the send go
    // on.
    bool& confirmed = host_.retryProfilesConfirmed();
    if (host_.routerOnUsb()) {
        confirmed = true;
    } else {
        confirmed = false;
        host_.closeProgress();
        host_.showMessage(Msg::Mesg2_Error28, kMessageQuestion);
    }
    // A refusal ends the busy state, closes the progress notice and restarts the stopped timers.
    if (!confirmed) {
        kit::endBusy();
        host_.closeProgress();
        restartTimers();
        return;
    }
    host_.showApplyProgress();
    channel::ProfileList list;
    // The count is capped at kMaxProfiles to fit the array and the uint8_t; profileOfRow reads
    // each profile back from the row's hidden columns.
    list.count = static_cast<uint8_t>(
        std::min<size_t>(ListViewWirelessProfile.count(), channel::kMaxProfiles));
    list.valid = true;
    for (size_t i = 0; i < list.count; ++i)
        list.profiles[i] = profileOfRow(ListViewWirelessProfile.item(static_cast<int>(i)));
    const bool saved = channel_.sendCommand_ConProfile(channel::kDirectionSet, list);
    kit::endBusy();
    restartTimers();
    reportChange(host_, channel_, saved);
}

void WirelessProfilePage::btnImportProfilesClick() {
    // The question's wording depends on whether the router is on USB; its Yes comes back through
    // importConfirmed.
    host_.offerProfileImport(host_.routerOnUsb() ? Msg::Mesg2_Error25 : Msg::Mesg2_Error29);
}

void WirelessProfilePage::importConfirmed() {
    handedOver_ = host_.handOverComputerProfiles();
    // Only a full hand-over marks the list stale; after a failed one, a list already known is kept
    // as it is.
    if (handedOver_) markStale();
}

void WirelessProfilePage::importFinished() {
    reportChange(host_, channel_, handedOver_);
    // The show reads the list again when it is stale, unless a full refresh is running.
    TabSheetWirelessProfileShow();
}

} // namespace ui
