#pragma once
// Turns a reply body into fields of the device state record, by the outstanding command.
#include "channel/DeviceState.h"

#include <functional>
#include <string>

namespace channel {

using LogSink = std::function<void(const std::string&)>;

// No router answers a command with more than this; a longer body is a failed reply.
constexpr size_t kMaxReplyBody = 256 * 1024;

// False on a structural failure (too few items, a required MAC that does not read); fields
// parsed before it keep their new values. Codes without a reply parse nothing; a body
// longer than kMaxReplyBody parses nothing and fails.
bool ParseReply(int wizcfgStatus, const std::string& body, DeviceState& state, const LogSink& log);

// The first header item that carries "norvane_token=", whole; "" when none does.
std::string TokenFromLoginHeader(const std::string& header);

} // namespace channel
