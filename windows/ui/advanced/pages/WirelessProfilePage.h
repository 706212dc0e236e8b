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
    WirelessProfilePage(kit::Form& form, kit::TabSheet& sheet, channel::Channel& channel,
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

    kit::Label LabWirelessProfileMsg;
    kit::ListView ListViewWirelessProfile;
    // Over the list while it could not be read, so that an empty list is never taken for the
    // router's.
    kit::Label LabProfilesUnread;
    kit::Button btnAdd;
    kit::Button btnEdit;
    kit::Button btnRemove;
    kit::Button btnMoveup;
    kit::Button btnMovedown;
    kit::Button btnImportProfiles;
    kit::Button btnApply;
    // The list's context menu: the buttons' row commands where the mouse already is.
    kit::PopupMenu PopupMenuWirelessProfile;
    kit::MenuItem MenuRemove{"MenuRemove", "Remove"};
    kit::MenuItem MenuMoveUp{"MenuMoveUp", "Move Up"};
    kit::MenuItem MenuMoveDown{"MenuMoveDown", "Move Down"};
    kit::MenuItem MenuSeparator{"MenuSeparator", "-"};
    kit::MenuItem MenuProperties{"MenuProperties", "Properties"};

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
};

} // namespace ui
