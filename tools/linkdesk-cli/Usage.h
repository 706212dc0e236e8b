#pragma once
// What --help prints: the options, every command with its keys, the output and exit statuses.
#include <string>

std::string UsageLine();
std::string HelpText();
