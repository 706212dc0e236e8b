// Router replies under every state code: the first byte picks the code (0 to 50), the rest is
// the body. Whatever arrives, the record keeps within its slots and capacities, and a login
// header gives either no token or one that carries the token key.
#include "channel/ReplyParser.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace channel;

namespace {

void require(bool holds) {
    if (!holds) std::abort();
}

void checkGuests(const GuestList& list) {
    require(list.count <= kMaxGuests);
    for (const Guest& guest : list.guests)
        require(guest.name.size() <= kGuestNameCapacity);
}

void checkProfiles(const ProfileList& list) {
    require(list.count <= kMaxProfiles);
    for (const Profile& profile : list.profiles)
        require(profile.ssid.size() <= kSsidCapacity && profile.key.size() <= kKeyCapacity);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int code = data[0] % 51;
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    DeviceState state;
    ParseReply(code, body, state, [](const std::string&) {});
    require(state.privateNetwork.wl_ssid.size() <= kSsidCapacity);
    require(state.privateNetwork.wepKey.size() <= kWepKeyCapacity);
    require(state.privateNetwork.wpaKey.size() <= kKeyCapacity);
    require(state.linkState.wlc_ssid.size() <= kSsidCapacity);
    require(state.siteSurvey.count <= kMaxNetworks);
    for (const Network& network : state.siteSurvey.networks)
        require(network.ssid.size() <= kSsidCapacity && network.key.size() <= kSurveyKeyCapacity);
    checkProfiles(state.deviceProfiles);
    checkProfiles(state.connectionProfiles);
    checkGuests(state.guestManagement);
    checkGuests(state.notifications);
    require(state.wan.wan_pppoe_options_x.size() <= kWanTextCapacity);
    require(state.access_code.size() <= kAccessCodeCapacity);
    const std::string token = TokenFromLoginHeader(body);
    require(token.empty() || token.find("norvane_token=") != std::string::npos);
    return 0;
}
