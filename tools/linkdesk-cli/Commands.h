#pragma once
// The router commands the command line knows, by their action_mode names.
#include "SectionFields.h"
#include "channel/Channel.h"

#include <functional>
#include <string>

struct CliCommand {
    const char* action;
    std::function<bool(channel::Channel&)> send;
    Section reads;  // the section printed after a get
    Section writes; // the section KEY=VALUE pairs fill before a set
};

// nullptr when the name is not an action of the catalogue.
const CliCommand* FindCommand(const std::string& action);
