#pragma once
// The utility's only log: the system debugger output, each line with the utility's prefix.
#include <string>

namespace platform {
class DebugOutput;
}

constexpr char kDebugLogPrefix[] = "==Norvane Control== ";

// Set once at start-up, before any thread logs; null drops the lines.
void setDebugLogOutput(platform::DebugOutput* output);
void DebugLog(const std::string& text);
