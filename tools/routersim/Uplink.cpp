/*
 * Simulates the router's wireless client as small state machines that advance only when polled.
 * startSurvey begins a survey, and pollSurvey counts polls until settings.scan_polls is reached.
 * startJoin begins a join, and pollJoin counts down connect_polls, then checks the target against
 * the visible networks. A join either records the uplink and stores the profile, or leaves. All of
 * these share the Router's survey, join, uplink and profiles fields.
 */
#include "Uplink.h"

#include "Addresses.h"

namespace routersim {
namespace {

// These numeric link states are reported as wlc_state and wlc_sbstate; a join in progress shows
// kConnecting until pollJoin decides it.
const int kJoined = 2;
const int kConnecting = 1;
const int kNotJoined = 3;
const int kNotJoinedSub = 2;

bool isEnterprise(int auth) {
    return auth == 4 || auth == 5 || auth == 7 || auth == 8 || auth == 9;
}

bool isWep(int encrypt) {
    return encrypt == 1 || encrypt == 2 || encrypt == 6;
}

// The target is accepted when the network is open, or when its auth is not one of the enterprise
// values and the keys match. For WEP, the network's key index must also be 0 or equal the
// target's. For example, a WEP network with index 2 accepts target index 2 but not 3.
bool accepts(const AirNetwork& network, const Profile& target) {
    if (network.encrypt == 0) return true;
    if (isEnterprise(network.auth) || target.key != network.key) return false;
    return !isWep(network.encrypt) || network.keyIndex == 0 || target.keyIndex == network.keyIndex;
}

} // namespace

bool scanNeverEnds(const Settings& settings) {
    return settings.scan_polls == kScanNeverEnds;
}

void startSurvey(Router& router) {
    router.survey = Survey{true, false, 0};
}

int pollSurvey(Router& router, const Settings& settings) {
    Survey& survey = router.survey;
    if (survey.running) {
        ++survey.polls;
        // With scan_polls 3, the first two polls answer 1 then 2 and the third finishes, so it
        // answers 3. With kScanNeverEnds it answers 2 forever from the second poll on.
        if (!scanNeverEnds(settings) && survey.polls >= settings.scan_polls) {
            survey.running = false;
            survey.done = true;
        } else {
            return survey.polls >= 2 ? 2 : 1;
        }
    }
    return survey.done ? 3 : 0;
}

void startJoin(Router& router, const Profile& target, const Settings& settings) {
    router.join = PendingJoin{true, target, settings.connect_polls};
    router.uplink = Uplink{target.ssid, "00:00:00:00:00:00", kConnecting, 0};
}

void pollJoin(Router& router) {
    PendingJoin& join = router.join;
    // The pre-decrement means connect_polls 2 only counts down on the first poll and decides on
    // the second; 0 or 1 decides on the first poll.
    if (!join.active || --join.polls_left > 0) return;
    join.active = false;
    const AirNetwork* network = findNetwork(router, join.target.ssid);
    // A switched-off radio, an absent network or a mismatched key all end as a failed join,
    // leaving the not-joined state.
    if (router.wlc_enabled == 0 || !network || !accepts(*network, join.target)) {
        leaveUplink(router);
        return;
    }
    router.uplink = Uplink{network->ssid, canonicalMac(network->bssid), kJoined, 0};
    // Only a successful join adds or updates the stored profile.
    storeProfile(router, join.target);
}

void leaveUplink(Router& router) {
    router.join.active = false;
    router.uplink = Uplink{"", "00:00:00:00:00:00", kNotJoined, kNotJoinedSub};
}

void restartUplink(Router& router, const Settings& settings) {
    router.survey = Survey{};
    joinStoredProfiles(router, settings);
}

void joinStoredProfiles(Router& router, const Settings& settings) {
    // Leaves first, so when no stored profile's network is visible the router stays not joined.
    leaveUplink(router);
    for (const Profile& profile : router.profiles) {
        if (findNetwork(router, profile.ssid)) {
            startJoin(router, profile, settings);
            return;
        }
    }
}

const AirNetwork* findNetwork(const Router& router, const std::string& ssid) {
    for (const AirNetwork& network : router.networks)
        if (network.ssid == ssid) return &network;
    return nullptr;
}

const Profile* findProfile(const Router& router, const std::string& ssid) {
    for (const Profile& profile : router.profiles)
        if (profile.ssid == ssid) return &profile;
    return nullptr;
}

void storeProfile(Router& router, const Profile& profile) {
    for (Profile& stored : router.profiles) {
        if (stored.ssid == profile.ssid) {
            stored = profile;
            return;
        }
    }
    // At ten profiles a new SSID is dropped without error, while an existing SSID is still
    // replaced.
    if (router.profiles.size() < 10) router.profiles.push_back(profile);
}

} // namespace routersim
