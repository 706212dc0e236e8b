#include "hostnet/RepairRequest.h"

#include <cctype>

namespace hostnet {

namespace {

constexpr const char* kVerb = "--repair";
constexpr const char* kSetDevice = "set-device";
constexpr const char* kSwitchToDhcp = "switch-to-dhcp";
constexpr const char* kOn = "on";
constexpr const char* kOff = "off";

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
    return !text.empty() && text.size() <= 64 && allOf(text, 0, text.size(), std::isalnum, "_-.");
}

// A key under the network adapter class is named by digits, as "0007" ("0" when unknown).
bool isKeyId(const std::string& text) {
    return !text.empty() && text.size() <= 4 && allOf(text, 0, text.size(), std::isdigit, "");
}

// An adapter's name is its interface GUID in braces.
bool isAdapterName(const std::string& text) {
    return text.size() >= 3 && text.size() <= 66 && text.front() == '{' && text.back() == '}' &&
           allOf(text, 1, text.size() - 1, std::isxdigit, "-");
}

} // namespace

bool isRepairCommandLine(const std::vector<std::string>& arguments) {
    return !arguments.empty() && arguments[0] == kVerb;
}

std::vector<std::string> repairArguments(const RepairRequest& request) {
    if (request.kind == RepairRequest::Kind::SetDevice)
        return {kVerb, kSetDevice, request.first, request.enable ? kOn : kOff};
    return {kVerb, kSwitchToDhcp, request.first, request.second};
}

bool parseRepairArguments(const std::vector<std::string>& arguments, RepairRequest& request) {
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
