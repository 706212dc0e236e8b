#pragma once

#include <functional>
#include <string>
#include <vector>

// One driver process that takes command after command from standard input, where a Wine
// process per command would cost the run far more than the command itself. A request is its
// word count and its words (the command and its arguments, in UTF-8), each ended by a NUL. The
// command's output follows on standard output, then a line of kEndOfReply and its exit code.
constexpr char kEndOfReply = '\x1e';

// Runs requests until standard input ends; returns 0 then, or 2 for a request it cannot read.
int serveCommands(const std::function<int(const std::vector<std::wstring>&)>& run);
