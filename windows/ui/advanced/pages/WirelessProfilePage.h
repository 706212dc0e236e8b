#pragma once
// The Wireless Profile page of the advanced settings window: the router's stored host-network
// profiles in order of priority, edited locally and sent as a whole with Apply, and the
// hand-over of the computer's own Wi-Fi profiles (Import).
#include "channel/Channel.h"
#include "kit/Button.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/ListView.h"
#include "kit/MenuItem.h"
#include "kit/PageControl.h"
#include "kit/PopupMenu.h"
#include "ui/advanced/AdvancedPage.h"
#include "ui/texts/MessageCatalogue.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

// What the page needs from the rest of the utility.
class WirelessProfilePageHost : public AdvancedPageHost {
  public:
    // The profile edit dialog in list mode, shown modally: a new profile (none given) or the
    // one given, refusing the SSIDs of `otherSsids`. The profile typed, or none on Cancel.
    virtual std::optional<channel::Profile>
    editProfile(const std::optional<channel::Profile>& current,
                std::vector<std::string> otherSsids) = 0;
    // The answer Mesg2_Error28 leaves: Yes sets it.
    virtual bool& retryProfilesConfirmed() = 0;
    // Sets the main form's import-from-advanced-window flag and asks `question` with the
    // confirmation picture, not modally; its Yes comes back through importConfirmed.
    virtual void offerProfileImport(Msg question) = 0;
    // Hands the computer's saved Wi-Fi profiles to the router (set_wlprofile); true when every
    // command succeeded.
    virtual bool handOverComputerProfiles() = 0;
};

class WirelessProfilePage {
  public:
    WirelessProfilePage(kit::TabSheet& sheet, channel::Channel& channel,
                        const MessageCatalogue& catalogue, WirelessProfilePageHost& host,
                        AdvancedFlags& flags);
    ~WirelessProfilePage();
    WirelessProfilePage(const WirelessProfilePage&) = delete;
    WirelessProfilePage& operator=(const WirelessProfilePage&) = delete;

    // The window closed: the list is read again at the next show.
    void windowClosed();
    // The router's list changed elsewhere (a corrected or imported profile): read it again at
    // the next show.
    void markStale();
    // The Yes of Mesg2_Error18.
    void deleteSelectedRow();
    // The Yes of the import question from this page: the hand-over under the progress notice
    // that the message dialog shows.
    void importConfirmed();
    // Once the message dialog has closed: the outcome of the hand-over, then the list again.
    void importFinished();
    // Set when the page lost the focus, cleared when it is shown.
    bool leftProfilePage() const { return leftPage_; }

  private:
    static constexpr int kButtonLeft = 435;
    static constexpr int kButtonWidth = 58;
    static constexpr int kButtonHeight = 14;
    static constexpr unsigned kRightTop = kit::kAnchorRight | kit::kAnchorTop;
    kit::TabSheet& sheet_;

  public:
    kit::Label LabWirelessProfileMsg{sheet_.form(),
                                     {"LabWirelessProfileMsg",
                                      {7, 7, 486, 24},
                                      kit::kAnchorLeft | kit::kAnchorTop | kit::kAnchorRight,
                                      &sheet_}};
    kit::ListView ListViewWirelessProfile{
        sheet_.form(),
        {"ListViewWirelessProfile",
         {7, 32, 420, 240},
         kit::kAnchorLeft | kit::kAnchorTop | kit::kAnchorRight | kit::kAnchorBottom,
         &sheet_}};
    // Over the list while it could not be read, so that an empty list is never taken for the
    // router's.
    kit::Label LabProfilesUnread{
        sheet_.form(), {"LabProfilesUnread", {14, 52, 400, 10}, kit::kAnchorLeft, &sheet_}};
    kit::Button btnAdd{
        sheet_.form(),
        {"btnAdd", {kButtonLeft, 32, kButtonWidth, kButtonHeight}, kRightTop, &sheet_}};
    kit::Button btnEdit{
        sheet_.form(),
        {"btnEdit", {kButtonLeft, 50, kButtonWidth, kButtonHeight}, kRightTop, &sheet_}};
    kit::Button btnRemove{
        sheet_.form(),
        {"btnRemove", {kButtonLeft, 68, kButtonWidth, kButtonHeight}, kRightTop, &sheet_}};
    kit::Button btnMoveup{
        sheet_.form(),
        {"btnMoveup", {kButtonLeft, 92, kButtonWidth, kButtonHeight}, kRightTop, &sheet_}};
    kit::Button btnMovedown{
        sheet_.form(),
        {"btnMovedown", {kButtonLeft, 110, kButtonWidth, kButtonHeight}, kRightTop, &sheet_}};
    kit::Button btnImportProfiles{
        sheet_.form(),
        {"btnImportProfiles", {kButtonLeft, 140, kButtonWidth, kButtonHeight}, kRightTop, &sheet_}};
    kit::Button btnApply{sheet_.form(),
                         {"btnApply",
                          {kButtonLeft, 258, kButtonWidth, kButtonHeight},
                          kit::kAnchorRight | kit::kAnchorBottom,
                          &sheet_}};
    // The list's context menu: the buttons' row commands where the mouse already is.
    kit::PopupMenu PopupMenuWirelessProfile{sheet_.form(), "PopupMenuWirelessProfile"};
    kit::MenuItem MenuRemove{"MenuRemove"};
    kit::MenuItem MenuMoveUp{"MenuMoveUp"};
    kit::MenuItem MenuMoveDown{"MenuMoveDown"};
    kit::MenuItem MenuSeparator{"MenuSeparator", "-"};
    kit::MenuItem MenuProperties{"MenuProperties"};

    void TabSheetWirelessProfileShow();
    void TabSheetWirelessProfileExit();
    void ListViewWirelessProfileDblClick();
    void btnAddClick();
    void btnEditClick();
    void btnRemoveClick();
    void btnMoveupClick();
    void btnMovedownClick();
    void btnApplyClick();
    void btnImportProfilesClick();
    // Before the context menu opens: only what applies to the selected row is enabled.
    void PopupMenuWirelessProfilePopup();

  private:
    std::string unsecuredText() const;
    std::vector<std::string> ssidsExcept(int row) const;
    // A row with the profile typed, at the top of the list and selected.
    void putOnTop(const channel::Profile& profile, int replacedRow);
    // Moves a row to `to` (its index before the move) and selects it.
    void moveRow(int from, int to);
    void renumber();
    // The selected row, or -1 after "Please select a profile.".
    int selectedRowOrRefuse();
    // The notification timer runs only while the guest access prompt is chosen.
    void restartTimers();

    channel::Channel& channel_;
    const MessageCatalogue& catalogue_;
    WirelessProfilePageHost& host_;
    AdvancedFlags& flags_;
    bool profilesKnown_ = false;
    bool leftPage_ = false;
    bool handedOver_ = false;
    // The list fills from the channel's profile replies until the page goes.
    channel::ReplySubscription replies_;
};

} // namespace ui
