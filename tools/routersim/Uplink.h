#pragma once
// The router's wireless client: the site survey that takes a few polls to finish, and joining a
// host network, which is decided a few link state polls after it starts.
#include "SimState.h"

#include <string>

namespace routersim {

// settings.scan_polls 0: the scan never finishes, as when the radio hangs.
constexpr int kScanNeverEnds = 0;
bool scanNeverEnds(const Settings& settings);

void startSurvey(Router& router);
// One get_site_survey_state poll: 0 no survey, 1 or 2 still scanning, 3 done.
int pollSurvey(Router& router, const Settings& settings);

void startJoin(Router& router, const Profile& target, const Settings& settings);
// One get_state poll: a join under way counts down and, at zero, joins or fails.
void pollJoin(Router& router);
void leaveUplink(Router& router);
// What a restart does to the wireless client: the survey is gone and the stored profiles are
// tried again.
void restartUplink(Router& router, const Settings& settings);
// Starts joining the first stored profile whose network is in reach, in priority order.
void joinStoredProfiles(Router& router, const Settings& settings);

const AirNetwork* findNetwork(const Router& router, const std::string& ssid);
const Profile* findProfile(const Router& router, const std::string& ssid);
// Replaces the profile with the same SSID, or adds it at the end while there is room.
void storeProfile(Router& router, const Profile& profile);

} // namespace routersim
