/*
 * Builds and checks the command line of a repair instance. repairArguments writes the verb, the
 * action and its operands, and parseRepairArguments accepts only the argument counts and operand
 * shapes those produce. Each operand is checked against a narrow character set before a request is
 * filled, so the text can name only a driver service, a class key id with an adapter GUID, or a
 * hand-over file path.
 */
#include "hostnet/RepairRequest.h"

#include "platform/HandOverFile.h"

#include <cctype>

namespace hostnet {

namespace {

constexpr const char* kVerb = "--repair";
constexpr const char* kSetDevice = "set-device";
constexpr const char* kSwitchToDhcp = "switch-to-dhcp";
constexpr const char* kReadProfiles = "read-profiles";
constexpr const char* kOn = "on";
constexpr const char* kOff = "off";

// True when each character in [from, to) passes test or is one of extra; an empty range is true.
bool allOf(const std::string& text, size_t from, size_t to, int (*test)(int), const char* extra) {
    for (size_t i = from; i < to; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!test(c) && !std::char_traits<char>::find(extra, std::char_traits<char>::length(extra),
                                                      static_cast<char>(c)))
            return false;
    }
    return true;
}

bool isServiceName(const std::string& text) {
    // 1 to 64 letters, digits, underscores, hyphens and dots, e.g. "usb_rndisx".
    return !text.empty() && text.size() <= 64 && allOf(text, 0, text.size(), std::isalnum, "_-.");
}

// A key under the network adapter class is named by digits, as "0007" ("0" when unknown).
bool isKeyId(const std::string& text) {
    // At most four digits: "0007" and "0" pass, while "00007" and "" fail.
    return !text.empty() && text.size() <= 4 && allOf(text, 0, text.size(), std::isdigit, "");
}

// An adapter's name is its interface GUID in braces.
bool isAdapterName(const std::string& text) {
    // Only hex digits and hyphens may stand between the braces, 1 to 64 of them; "{}" alone is too
    // short.
    return text.size() >= 3 && text.size() <= 66 && text.front() == '{' && text.back() == '}' &&
           allOf(text, 1, text.size() - 1, std::isxdigit, "-");
}

// A full path ("C:\..." on Windows, "/..." elsewhere) of at most 260 characters, no part "..",
// no character a path may not hold, and a hand-over file's name at the end.
bool isHandOverPath(const std::string& text) {
    if (text.size() > 260) return false;
    // A drive path needs at least one character after "C:\".
    const bool drive = text.size() > 3 && std::isalpha(static_cast<unsigned char>(text[0])) &&
                       text[1] == ':' && text[2] == '\\';
    if (!drive && (text.empty() || text[0] != '/')) return false;
    // The drive prefix is skipped, because its colon would fail the check below.
    for (size_t i = drive ? 3 : 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Both separators stay allowed; a colon is rejected anywhere after the drive prefix.
        if (c < 0x20 || std::char_traits<char>::find("\"*?<>|:", 7, char(c))) return false;
    }
    // Always found, since both accepted prefixes end in a separator; the text after the last one
    // must be a hand-over file's name.
    const size_t separator = text.find_last_of("\\/");
    // Any ".." is refused, even inside a name such as "a..b", not only as a whole path part.
    if (text.find("..") != std::string::npos) return false;
    return platform::isHandOverFileName(text.substr(separator + 1));
}

} // namespace

bool isRepairCommandLine(const std::vector<std::string>& arguments) {
    return !arguments.empty() && arguments[0] == kVerb;
}

// ReadProfiles leaves the switch so that every kind reaches a return; its arguments are the
// function's last line.
std::vector<std::string> repairArguments(const RepairRequest& request) {
    switch (request.kind) {
    case RepairRequest::Kind::SetDevice:
        return {kVerb, kSetDevice, request.first, request.enable ? kOn : kOff};
    case RepairRequest::Kind::SwitchToDhcp:
        return {kVerb, kSwitchToDhcp, request.first, request.second};
    case RepairRequest::Kind::ReadProfiles:
        break;
    }
    return {kVerb, kReadProfiles, request.first};
}

bool parseRepairArguments(const std::vector<std::string>& arguments, RepairRequest& request) {
    // The three-argument read-profiles form is tried first; every other repair needs exactly four
    // arguments.
    if (arguments.size() == 3 && isRepairCommandLine(arguments) && arguments[1] == kReadProfiles) {
        if (!isHandOverPath(arguments[2])) return false;
        // Each field is set, so nothing from the caller's earlier request survives into the
        // result.
        request = {RepairRequest::Kind::ReadProfiles, arguments[2], std::string(), false};
        return true;
    }
    if (arguments.size() != 4 || !isRepairCommandLine(arguments)) return false;
    if (arguments[1] == kSetDevice) {
        if (!isServiceName(arguments[2]) || (arguments[3] != kOn && arguments[3] != kOff))
            return false;
        request = {RepairRequest::Kind::SetDevice, arguments[2], std::string(),
                   arguments[3] == kOn};
        return true;
    }
    if (arguments[1] == kSwitchToDhcp) {
        if (!isKeyId(arguments[2]) || !isAdapterName(arguments[3])) return false;
        request = {RepairRequest::Kind::SwitchToDhcp, arguments[2], arguments[3], false};
        return true;
    }
    return false;
}

} // namespace hostnet
