#pragma once
// The command catalogue: one handler per action_mode, grouped by family in the *Commands.cpp
// files. A handler refuses a malformed request by throwing CommandError.
#include "Params.h"
#include "SimState.h"

#include <map>
#include <string>

namespace routersim {

enum class SessionEffect { Keep, EndThis, EndAll };

struct CommandResult {
    std::string body;
    SessionEffect sessions = SessionEffect::Keep;
};

using CommandHandler = CommandResult (*)(SimState&, const Params&);
using CommandTable = std::map<std::string, CommandHandler>;

void addWirelessCommands(CommandTable& table);
void addUplinkCommands(CommandTable& table);
void addGuestCommands(CommandTable& table);
void addDeviceCommands(CommandTable& table);

const CommandTable& commandTable();

// The answer to a command whose reply the utility does not read.
CommandResult accepted();

} // namespace routersim
