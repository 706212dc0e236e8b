/*
 * Serves the Wireless Profile page: editing runs through the profile edit dialog, and the import
 * question sets importFromAdvancedWindow in the main form's host state before it is shown.
 */
#include "app/WirelessProfilePageLink.h"
#include "app/Pathwise.h"

#include "shell/MainFormSeams.h"

std::optional<channel::Profile>
WirelessProfilePageLink::editProfile(const std::optional<channel::Profile>& current,
                                     std::vector<std::string> otherSsids) {
    return app_.forms->wirelessProfileEdit.askForProfile(current, std::move(otherSsids));
}

// Returns a reference into the main form's host state, so the page reads and writes the same flag
// the rest of the utility uses.
bool& WirelessProfilePageLink::retryProfilesConfirmed() {
    return app_.main->hostState.retryProfilesConfirmed;
}

void WirelessProfilePageLink::offerProfileImport(ui::Msg question) {
    app_.main->hostState.importFromAdvancedWindow = true;
    app_.forms->mesg2.showMessage(question, ui::kMessageQuestion, false);
}

// Without host Wi-Fi services it logs the missing feature and returns false instead of exporting.
bool WirelessProfilePageLink::handOverComputerProfiles() {
    if (!app_.hostWifi) {
        logMissingFeature("wireless profile import");
        return false;
    }
    return app_.hostWifi->exporter.exportComputerProfiles();
}
