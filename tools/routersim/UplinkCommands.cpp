// The wireless uplink: site survey, joining and leaving host networks, stored profiles.
#include "Commands.h"
#include "OperationMode.h"
#include "ReplyFormat.h"
#include "Uplink.h"

namespace routersim {
namespace {

// Reads one join target from the wl_* parameters, with each number range-checked by Params and an
// empty SSID refused. manual is not read here; callers set it.
Profile readTarget(const Params& params) {
    Profile target;
    target.ssid = params.text("wl_ssid", 32);
    if (target.ssid.empty()) throw CommandError("wl_ssid is empty");
    target.auth = static_cast<int>(params.number("wl_auth", 0, 10));
    target.encrypt = static_cast<int>(params.number("wl_encrypt", 0, 6));
    target.key = params.text("wl_key", 64);
    target.keyIndex = static_cast<int>(params.number("wl_keyIndex", 0, 4));
    return target;
}

// "auth,encrypt,key index,manual"
void readProfileFields(const std::string& key, const std::string& text, Profile& profile) {
    // Parses the four fields in order, so "3,4,0,1" sets auth 3, encrypt 4, key index 0 and manual
    // 1.
    int* const fields[] = {&profile.auth, &profile.encrypt, &profile.keyIndex, &profile.manual};
    const int limits[] = {10, 6, 4, 1};
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        // Only the first three commas are searched for, so the last field runs to the end of the
        // text. A missing comma throws.
        const size_t end = i < 3 ? text.find(',', start) : text.size();
        if (end == std::string::npos) throw CommandError(key + " needs four comma fields");
        *fields[i] =
            static_cast<int>(parseNumber(key, text.substr(start, end - start), 0, limits[i]));
        start = end + 1;
    }
}

// Reads count profiles named prefix1 through prefixN, such as con1_ssid, con1_key and
// con1_profile. A count of 0 gives an empty list. Any empty SSID or malformed profile field
// throws, so nothing from the request is kept.
std::vector<Profile> readProfiles(const Params& params, const std::string& countKey,
                                  const std::string& prefix) {
    const long long count = params.number(countKey, 0, 10);
    std::vector<Profile> profiles;
    for (long long i = 1; i <= count; ++i) {
        const std::string stem = prefix + std::to_string(i);
        Profile profile;
        profile.ssid = params.text(stem + "_ssid", 32);
        if (profile.ssid.empty()) throw CommandError(stem + "_ssid is empty");
        profile.key = params.text(stem + "_key", 64);
        readProfileFields(stem + "_profile", params.text(stem + "_profile", 32), profile);
        profiles.push_back(profile);
    }
    return profiles;
}

// Serves both get_wlprofile and get_conprofile, with one line per stored profile in stored order.
CommandResult profileList(SimState& state, const Params&) {
    std::vector<std::string> lines;
    for (const Profile& profile : state.router.profiles)
        lines.push_back(profileLine(profile));
    return {joinLines(lines)};
}

CommandResult siteSurvey(SimState& state, const Params&) {
    startSurvey(state.router);
    return accepted();
}

CommandResult getSiteSurveyState(SimState& state, const Params&) {
    // Each state request also advances the survey, so a scan only finishes as long as the client
    // keeps asking.
    return {joinLines({item("wlc_scan_state", pollSurvey(state.router, state.settings))})};
}

CommandResult getSiteSurvey(SimState& state, const Params&) {
    std::vector<std::string> lines;
    // Before a survey finishes, or after it has been reset, the reply is empty even when networks
    // are in reach.
    if (state.router.survey.done) {
        for (const AirNetwork& network : state.router.networks)
            lines.push_back(surveyLine(network, findProfile(state.router, network.ssid)));
    }
    return {joinLines(lines)};
}

CommandResult wlcConnect(SimState& state, const Params& params) {
    Profile target = readTarget(params);
    // A connect made by hand is marked manual before the join starts; pollJoin stores it only if
    // the join succeeds.
    target.manual = 1;
    startJoin(state.router, target, state.settings);
    return accepted();
}

CommandResult getState(SimState& state, const Params&) {
    Router& router = state.router;
    // The pending join and mode change advance before the reply is built, so the reported values
    // include this poll's outcome.
    pollJoin(router);
    pollModeChange(router);
    return {joinLines(
        {item("wlc_ssid", encodeReplyValue(router.uplink.wlc_ssid)),
         item("wlc_state", router.uplink.wlc_state), item("wlc_sbstate", router.uplink.wlc_sbstate),
         item("wlc_bssid", router.uplink.wlc_bssid),
         item("wwan_state", router.wlc_enabled != 0 ? 1 : 0), item("wan_state", router.wan_state),
         item("sw_bridge", router.sw_bridge), item("sw_mode", router.sw_mode)})};
}

CommandResult wlcDisconnect(SimState& state, const Params& params) {
    // connected_ssid is read only so Params checks it; its value is not used.
    params.text("connected_ssid", 32);
    leaveUplink(state.router);
    return accepted();
}

CommandResult retryProfiles(SimState& state, const Params&) {
    joinStoredProfiles(state.router, state.settings);
    return accepted();
}

// The computer's profiles handed over: merged into the stored list.
CommandResult setWlProfile(SimState& state, const Params& params) {
    // Merges rather than replaces: matching SSIDs are overwritten and new ones are appended up to
    // ten.
    for (const Profile& profile : readProfiles(params, "wl_profile_count", "wl"))
        storeProfile(state.router, profile);
    return accepted();
}

// The whole list, in the user's priority order.
CommandResult setConProfile(SimState& state, const Params& params) {
    // Replaces the whole list, and readProfiles caps the count at 10, so the ten-profile limit
    // still holds.
    state.router.profiles = readProfiles(params, "con_profile_count", "con");
    return accepted();
}

// A corrected profile: stored, then joined at once.
CommandResult modifyWlProfile(SimState& state, const Params& params) {
    Profile profile = readTarget(params);
    // Keeps the stored manual flag for a known SSID, because readTarget does not carry one.
    if (const Profile* stored = findProfile(state.router, profile.ssid))
        profile.manual = stored->manual;
    storeProfile(state.router, profile);
    // The profile is stored before the join starts, so it is kept even if the join then fails.
    startJoin(state.router, profile, state.settings);
    return accepted();
}

} // namespace

void addUplinkCommands(CommandTable& table) {
    table["site_survey"] = siteSurvey;
    table["get_site_survey_state"] = getSiteSurveyState;
    table["get_site_survey"] = getSiteSurvey;
    table["wlc_connect"] = wlcConnect;
    table["get_state"] = getState;
    table["wlc_disconnect"] = wlcDisconnect;
    table["retry_wlprofile"] = retryProfiles;
    table["get_wlprofile"] = profileList;
    table["set_wlprofile"] = setWlProfile;
    table["get_conprofile"] = profileList;
    table["set_conprofile"] = setConProfile;
    table["modify_wlprofile"] = modifyWlProfile;
}

} // namespace routersim
