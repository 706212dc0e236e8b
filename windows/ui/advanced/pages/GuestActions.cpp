#include "ui/advanced/pages/GuestActions.h"

#include "ui/notices/Mesg2.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

namespace ui {

namespace {
constexpr size_t kBatchSize = 10;

std::optional<channel::MacAddress> parseMac(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ':');)
        parts.push_back(part);
    if (parts.size() != 6) return std::nullopt;
    channel::MacAddress mac{};
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part.empty() || part.size() > 2 || !std::all_of(part.begin(), part.end(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c)) != 0;
            }))
            return std::nullopt;
        mac[i] = static_cast<uint8_t>(std::stoul(part, nullptr, 16));
    }
    return mac;
}
} // namespace

bool GuestActions::sendBatch(const std::vector<std::string>& macs, size_t first,
                             GuestAction action) {
    const size_t end = std::min(first + kBatchSize, macs.size());
    channel::GuestList list;
    for (size_t row = first; row < end; ++row) {
        const auto mac = parseMac(macs[row]);
        if (!mac) continue;
        channel::Guest& guest = list.guests[list.count++];
        guest.mac = *mac;
        guest.listCode = static_cast<uint8_t>(action);
    }
    log_("AccessRightClick");
    host_.showApplyProgress();
    return channel_.sendCommand_AccessRight(channel::kDirectionSet, list);
}

GuestActionOutcome GuestActions::AccessRightClick(const std::vector<std::string>& tickedMacs,
                                                  GuestAction action) {
    GuestActionOutcome outcome;
    if (tickedMacs.empty()) {
        host_.showMessage(Msg::Mesg2_Error3, kMessageError);
        return outcome;
    }
    outcome.allSaved = true;
    for (size_t first = 0; first < tickedMacs.size(); first += kBatchSize) {
        if (!sendBatch(tickedMacs, first, action)) {
            outcome.allSaved = false;
            break;
        }
        outcome.listsChanged = true;
    }
    reportChange(host_, outcome.allSaved);
    return outcome;
}

} // namespace ui
