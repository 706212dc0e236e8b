// The router's own networks: private, guest and the wireless switch.
#include "Commands.h"
#include "ReplyFormat.h"
#include "Uplink.h"

namespace routersim {
namespace {

// Allowed key lengths depend on the encryption value. Value 1 takes 5 or 10 characters, 2 takes 13
// or 26, 6 takes any of those four, 3 to 5 take 8 through 64, and 0 takes any length. For example,
// encrypt 2 with a 10-character key throws.
void checkKeyLength(int encrypt, const std::string& key) {
    const size_t n = key.size();
    const bool ok = encrypt == 0 || (encrypt == 1 && (n == 5 || n == 10)) ||
                    (encrypt == 2 && (n == 13 || n == 26)) ||
                    (encrypt == 6 && (n == 5 || n == 10 || n == 13 || n == 26)) ||
                    (encrypt >= 3 && encrypt <= 5 && n >= 8 && n <= 64);
    if (!ok)
        throw CommandError("wl_key has the wrong length for wl_encrypt " + std::to_string(encrypt));
}

CommandResult getPrivate(SimState& state, const Params&) {
    const PrivateNetwork& net = state.router.private_network;
    return {joinLines(
        {item("wl_ssid", encodeReplyValue(net.wl_ssid)), item("wl_hidden", net.wl_hidden),
         item("wl_auth", net.wl_auth), item("wl_encrypt", net.wl_encrypt),
         item("wl_key", encodeReplyValue(net.wl_key)), item("wl_keyIndex", net.wl_keyIndex)})};
}

CommandResult setPrivate(SimState& state, const Params& params) {
    PrivateNetwork net;
    net.wl_ssid = params.text("wl_ssid", 32);
    if (net.wl_ssid.empty()) throw CommandError("wl_ssid is empty");
    net.wl_hidden = static_cast<int>(params.number("wl_hidden", 0, 1));
    net.wl_auth = static_cast<int>(params.number("wl_auth", 0, 10));
    net.wl_encrypt = static_cast<int>(params.number("wl_encrypt", 0, 6));
    // With encryption off the key parameter is not read and the stored key is cleared, so an open
    // network always passes checkKeyLength.
    net.wl_key = net.wl_encrypt == 0 ? "" : params.text("wl_key", 64);
    net.wl_keyIndex = static_cast<int>(params.number("wl_keyIndex", 0, 4));
    checkKeyLength(net.wl_encrypt, net.wl_key);
    // The network is assigned only after every check has passed, so a rejected request leaves the
    // old settings in place.
    state.router.private_network = net;
    return accepted();
}

CommandResult getGuest(SimState& state, const Params&) {
    const GuestNetwork& net = state.router.guest_network;
    return {joinLines({item("wl_ssid", encodeReplyValue(net.wl_ssid)),
                       item("wl_hidden", net.wl_hidden), item("wl_enabled", net.wl_enabled)})};
}

CommandResult setGuest(SimState& state, const Params& params) {
    GuestNetwork net;
    net.wl_ssid = params.text("wl_ssid", 32);
    if (net.wl_ssid.empty()) throw CommandError("wl_ssid is empty");
    net.wl_hidden = static_cast<int>(params.number("wl_hidden", 0, 1));
    net.wl_enabled = static_cast<int>(params.number("wl_enabled", 0, 1));
    // The guest network is replaced as a whole, and only after the SSID and both flags have passed
    // their checks.
    state.router.guest_network = net;
    return accepted();
}

CommandResult getWlcEnabled(SimState& state, const Params&) {
    return {joinLines({item("wlc_enabled", state.router.wlc_enabled)})};
}

// Switching the wireless signal off also ends the wireless uplink and any survey.
CommandResult setWlcEnabled(SimState& state, const Params& params) {
    // Only a value of 0 ends the uplink and resets the survey; switching the signal back on does
    // not rejoin stored profiles here.
    state.router.wlc_enabled = static_cast<int>(params.number("wlc_enabled", 0, 1));
    if (state.router.wlc_enabled == 0) {
        leaveUplink(state.router);
        state.router.survey = Survey{};
    }
    return accepted();
}

} // namespace

void addWirelessCommands(CommandTable& table) {
    table["get_private"] = getPrivate;
    table["set_private"] = setPrivate;
    table["get_guest"] = getGuest;
    table["set_guest"] = setGuest;
    table["get_wlc_enabled"] = getWlcEnabled;
    table["set_wlc_enabled"] = setWlcEnabled;
}

} // namespace routersim
