#pragma once
// The update information file: one product a line, fields separated by "#": the model name, then
// "FW" + firmware version ("3-0-1-0") and "UT" + utility version in any order.
#include <functional>
#include <string>

namespace firmware {

enum class InfoVerdict {
    Newer,            // a line for the model carries a newer firmware
    Latest,           // the model's lines carry nothing newer
    MalformedVersion, // the model's lines carry no version that can be compared
    NoModel           // no line names the model
};

struct UpdateInfo {
    InfoVerdict verdict = InfoVerdict::NoModel;
    std::string model;    // of the newer line
    std::string firmware; // of the newer line, without "FW": safe for an address or file name
    std::string utility;  // of the newer line, as written
};

using LogLine = std::function<void(const std::string& line)>;

// Reads lines until the first one newer than `currentVersion` (the router's "a.b.c.d"). `path`
// only names the file in log lines.
UpdateInfo readUpdateInfo(const std::string& text, const std::string& model,
                          const std::string& currentVersion, const std::string& path,
                          const LogLine& log);

} // namespace firmware
