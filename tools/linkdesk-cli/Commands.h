#pragma once
// The router commands the command line knows, by their action_mode names.
#include "SectionFields.h"
#include "channel/Channel.h"

#include <functional>
#include <string>

struct CliCommand {
    const char* action;
    // A write sends its section of the values given; a read ignores them.
    std::function<bool(channel::Channel&, const channel::DeviceState&)> send;
    Section reads;  // the section printed after a get
    Section writes; // the section KEY=VALUE pairs fill before a set
    // The get that reads the section first, so that a set changes only the keys given;
    // nullptr when the pairs make the whole request.
    const char* readFirst;
    const char* summary;
};

// The catalogue in the router's order, for the usage.
const CliCommand* CommandsBegin();
const CliCommand* CommandsEnd();

// nullptr when the name is not an action of the catalogue.
const CliCommand* FindCommand(const std::string& action);
