#pragma once
// A file that carries data from an elevated instance of the utility back to the instance that
// started it. The asking instance creates it empty, where only its own user (with the
// administrators and the system) may open it, and names it on the elevated instance's command
// line; the elevated instance fills it; the asking instance takes the content and wipes it.
// What it carries never appears on a command line, which other processes can read.
#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// "pathwise-handover-" followed by 16 hexadecimal digits and ".tmp".
bool isHandOverFileName(const std::string& name);

// Creates a new empty hand-over file in the temporary folder; its path, or empty.
std::string createHandOverFile();
// Writes into a hand-over file that exists and is empty; refuses a link, a directory, a file
// with another name or one that holds data already, so the elevated writer cannot be pointed at
// anything else.
bool fillHandOverFile(const std::string& path, const std::string& content);
// Reads at most maxBytes, overwrites the file with zeros and removes it. Empty when the file
// cannot be read or holds more.
std::optional<std::string> takeHandOverFile(const std::string& path, std::size_t maxBytes);

} // namespace platform
