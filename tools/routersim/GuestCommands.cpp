// Guest access: the access code, the approval prompt switch, the guest list and the guests
// waiting for a decision.
#include "Addresses.h"
#include "Commands.h"
#include "ReplyFormat.h"

#include <algorithm>

namespace routersim {
namespace {

// Implements the guest-access commands: reading and setting an eight-digit access code and the
// approval popup switch, listing the guests, and deciding on them. Both deciding commands read
// numbered "MAC,code" parameters through readDecisions, then look up each guest by canonical MAC
// and change the router's guest list in place; a MAC with no guest is skipped. get_notification
// lists only guests still waiting and shows each with code 5. addGuestCommands registers all eight
// handlers under their action names.
struct Decision {
    std::string mac;
    int code;
};

// "<countKey>=n&<prefix>1=MAC,code..." with each code one of the allowed ones.
std::vector<Decision> readDecisions(const Params& params, const std::string& countKey,
                                    const std::string& prefix, std::initializer_list<int> allowed) {
    // The count must be 0-32, and a count of 0 yields no decisions; every key from 1 to count must
    // be present, or the read throws.
    const long long count = params.number(countKey, 0, 32);
    std::vector<Decision> decisions;
    for (long long i = 1; i <= count; ++i) {
        const std::string key = prefix + std::to_string(i);
        const std::string value = params.text(key, 32);
        // The value splits at its first comma, so "aa:bb:cc:dd:ee:ff,2" gives the MAC text and
        // code 2; canonicalMac returns an empty string for text it rejects.
        const size_t comma = value.find(',');
        if (comma == std::string::npos) throw CommandError(key + " needs MAC,code");
        const std::string mac = canonicalMac(value.substr(0, comma));
        if (mac.empty()) throw CommandError(key + " holds no MAC address");
        // The code must first be a single digit 0-9, and is then checked against the allowed codes
        // of the caller.
        const int code = static_cast<int>(parseNumber(key, value.substr(comma + 1), 0, 9));
        if (std::find(allowed.begin(), allowed.end(), code) == allowed.end())
            throw CommandError(key + " has an unknown code " + std::to_string(code));
        decisions.push_back({mac, code});
    }
    return decisions;
}

// Each stored MAC is canonicalised before the comparison so that it matches the already canonical
// decision MAC; the first match is returned, or null.
Guest* findGuest(Router& router, const std::string& mac) {
    for (Guest& guest : router.guests)
        if (canonicalMac(guest.mac) == mac) return &guest;
    return nullptr;
}

CommandResult getAccessCode(SimState& state, const Params&) {
    return {joinLines({item("access_code", state.router.access_code)})};
}

CommandResult setAccessCode(SimState& state, const Params& params) {
    const std::string code = params.text("access_code", 8);
    // text already caps the length at 8, so this adds the exact length and the digit check;
    // "1234567" and "1234567a" are both refused.
    if (code.size() != 8 || code.find_first_not_of("0123456789") != std::string::npos)
        throw CommandError("access_code must be eight digits");
    state.router.access_code = code;
    return accepted();
}

CommandResult getGuestApproval(SimState& state, const Params&) {
    return {joinLines({item("popup_enabled", state.router.popup_enabled)})};
}

CommandResult setGuestApproval(SimState& state, const Params& params) {
    // Only 0 or 1 is accepted.
    state.router.popup_enabled = static_cast<int>(params.number("popup_enabled", 0, 1));
    return accepted();
}

CommandResult getUserControl(SimState& state, const Params&) {
    std::vector<std::string> lines;
    for (const Guest& guest : state.router.guests)
        lines.push_back(guestLine(guest, guest.code));
    return {joinLines(lines)};
}

// 1 approve, 2 block, 3 delete; a MAC the router does not know is passed over.
CommandResult setUserControl(SimState& state, const Params& params) {
    Router& router = state.router;
    for (const Decision& decision :
         readDecisions(params, "usercontrol_count", "usercontrol", {1, 2, 3})) {
        Guest* guest = findGuest(router, decision.mac);
        if (!guest) continue;
        if (decision.code == 3) {
            // The pointer is turned back into an index for erase; the next decision calls
            // findGuest again, so no pointer is kept across the erase.
            router.guests.erase(router.guests.begin() + (guest - router.guests.data()));
        } else {
            // Approving or blocking stores the code and also ends the wait.
            guest->code = decision.code;
            guest->waiting = false;
        }
    }
    return accepted();
}

// The code shown for every waiting guest in the notification list, whatever code is stored.
const int kWaitingCode = 5;

CommandResult getNotification(SimState& state, const Params&) {
    std::vector<std::string> lines;
    for (const Guest& guest : state.router.guests)
        if (guest.waiting) lines.push_back(guestLine(guest, kWaitingCode));
    return {joinLines(lines)};
}

// 1 approve, 2 block, 4 ignore: the guest stops waiting in every case.
CommandResult setNotification(SimState& state, const Params& params) {
    for (const Decision& decision :
         readDecisions(params, "notification_count", "notification", {1, 2, 4})) {
        Guest* guest = findGuest(state.router, decision.mac);
        if (!guest) continue;
        guest->waiting = false;
        // Code 4 ends the wait but keeps the stored code.
        if (decision.code != 4) guest->code = decision.code;
    }
    return accepted();
}

} // namespace

void addGuestCommands(CommandTable& table) {
    table["get_access_code"] = getAccessCode;
    table["set_access_code"] = setAccessCode;
    table["get_guest_approval"] = getGuestApproval;
    table["set_guest_approval"] = setGuestApproval;
    table["get_usercontrol"] = getUserControl;
    table["set_usercontrol"] = setUserControl;
    table["get_notification"] = getNotification;
    table["set_notification"] = setNotification;
}

} // namespace routersim
