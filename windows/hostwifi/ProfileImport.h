#pragma once
// The offer, once after installation, to copy this computer's saved Wi-Fi profiles into the
// router's profile list.
#include "hostnet/AdapterLists.h"
#include "platform/Registry.h"

#include <functional>
#include <string>

namespace hostwifi {

// Main-form state of the import.
struct ProfileImportState {
    bool importRequested = false; // the user said Yes to the offer
    bool alreadySent = false;     // AlreadySendWlProfile was "1" and the user did not ask again
};

struct ProfileImportParts {
    platform::Registry& registry;
    const hostnet::AdapterLists& lists;
    ProfileImportState& state;
    // Sets the question to its English text and lets the language file translate it.
    std::function<void()> prepareQuestion;
    // Asks the question; true for Yes.
    std::function<bool()> ask;
    std::function<void(const std::string&)> log;
};

// Asks when AlertSendWlProfile is "1" and a real Wi-Fi adapter is listed; then sets
// AlertSendWlProfile to "0".
void offerProfileImport(const ProfileImportParts& parts);

} // namespace hostwifi
