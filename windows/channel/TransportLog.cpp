/*
 * Builds the log-safe form of a request URL and shortens HTTP error texts. MaskSecrets walks the
 * URL piece by piece and asks isSecret about each parameter name, while ClassifyError matches
 * known fragments of the error text.
 */
#include "channel/TransportLog.h"

#include <cctype>

namespace channel {

namespace {

bool allDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// wl_key, wl3_key, con3_key: keys of the private network, the target and the profile lists.
bool isKeyParameter(const std::string& name) {
    const std::string suffix = "_key";
    // The name must be longer than the suffix, so "_key" alone is no key. For example, wl_key and
    // con3_key match, but wlan_key does not, because its rest "an" is not all digits.
    if (name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string stem = name.substr(0, name.size() - suffix.size());
    for (const std::string prefix : {"wl", "con"}) {
        if (stem.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = stem.substr(prefix.size());
        if (rest.empty() || allDigits(rest)) return true;
    }
    return false;
}

bool isSecret(const std::string& name) {
    return name == "supervisor_code" || name == "wan_pppoe_passwd" || name == "access_code" ||
           isKeyParameter(name);
}

} // namespace

std::string MaskSecrets(const std::string& url) {
    std::string masked;
    size_t start = 0;
    // Pieces are cut at every '?' or '&' and the separator is copied back, so only values change:
    // "x.cgi?wl_key=abc&mode=1" becomes "x.cgi?wl_key=***&mode=1".
    while (start <= url.size()) {
        const size_t end = url.find_first_of("?&", start);
        const std::string part = url.substr(start, end == std::string::npos ? end : end - start);
        const size_t equals = part.find('=');
        if (equals != std::string::npos && isSecret(part.substr(0, equals)))
            masked += part.substr(0, equals + 1) + "***";
        else
            masked += part;
        if (end == std::string::npos) break;
        masked += url[end];
        start = end + 1;
    }
    return masked;
}

std::string ClassifyError(const std::string& errorText) {
    // The first matching fragment wins; a text that matches none is logged unchanged.
    if (errorText.find("Connect timed out") != std::string::npos) return "Connect timed out";
    if (errorText.find("401") != std::string::npos) return "401 UnAuthentication";
    if (errorText.find("10061") != std::string::npos) return "Socket Error 10061";
    if (errorText.find("Connection Closed") != std::string::npos)
        return "Connection Closed Gracefully";
    return errorText;
}

} // namespace channel
