/*
 * Finds a header's value by walking the raw header text line by line. It splits each line at its
 * first colon and compares the part before it with the wanted name, ignoring case. A line without
 * a colon is skipped, and the first matching line wins.
 */
#include "platform/HttpClient.h"

#include <cctype>

namespace platform {

namespace {

bool sameName(const std::string& line, size_t length, const std::string& name) {
    if (length != name.size()) return false;
    for (size_t i = 0; i < length; ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) !=
            std::tolower(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    // The end search also drops "\r", so a CR LF terminated line gives its value without the
    // carriage return; e.g. "Content-Length:  12\r" yields "12".
    return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

} // namespace

std::string headerValue(const std::string& header, const std::string& name) {
    size_t start = 0;
    while (start < header.size()) {
        size_t end = header.find('\n', start);
        if (end == std::string::npos) end = header.size();
        const std::string line = header.substr(start, end - start);
        const size_t colon = line.find(':');
        if (colon != std::string::npos && sameName(line, colon, name))
            return trimmed(line.substr(colon + 1));
        start = end + 1;
    }
    return "";
}

} // namespace platform
