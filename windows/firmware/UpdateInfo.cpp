/*
 * Scans the update information text for the router's model and decides whether a matching line
 * offers newer firmware. linesOf cuts the text into pieces, fieldsOf splits each piece on "#", and
 * readUpdateInfo compares each matching line's FW version with the router's, logging each step.
 * The first newer line wins. Otherwise the verdict keeps the best outcome seen, with Latest
 * ranking above MalformedVersion and MalformedVersion above NoModel.
 */
#include "firmware/UpdateInfo.h"

#include "firmware/FirmwareVersion.h"

#include <optional>
#include <vector>

namespace firmware {

namespace {

// Lines are read in pieces of at most 1023 bytes, the line break kept.
std::vector<std::string> linesOf(const std::string& text) {
    constexpr size_t kMaxLine = 1023;
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        size_t length = end == std::string::npos ? text.size() - start : end + 1 - start;
        // A longer line is cut and its rest is read as the next line: 1500 bytes give a 1023-byte
        // piece and a 477-byte one.
        if (length > kMaxLine) length = kMaxLine;
        lines.push_back(text.substr(start, length));
        start += length;
    }
    return lines;
}

struct InfoFields {
    std::string model;
    std::string firmware;
    std::string utility;
};

// The model, FW and UT fields; nullopt when a field has neither "#" nor the line break after it.
std::optional<InfoFields> fieldsOf(const std::string& line) {
    // Only the text's last line or a cut piece can lack the \n.
    const bool broken = !line.empty() && line.back() == '\n';
    std::string rest = broken ? line.substr(0, line.size() - 1) : line;
    if (!rest.empty() && rest.back() == '\r') rest.pop_back();
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t hash = rest.find('#', start);
        if (hash == std::string::npos) {
            // A line ending in "#" adds no empty last field; a trailing field without "#" is kept
            // only if a line break followed it, so "M#FW1-2-3-4" at the end of text without \n is
            // refused.
            if (start == rest.size()) break;
            if (!broken) return std::nullopt;
            fields.push_back(rest.substr(start));
            break;
        }
        fields.push_back(rest.substr(start, hash - start));
        start = hash + 1;
    }
    // A model and at least one more field are needed; "M\n" alone fails.
    if (fields.size() < 2) return std::nullopt;
    InfoFields out;
    out.model = fields[0];
    bool haveFirmware = false;
    bool haveUtility = false;
    for (size_t i = 1; i < fields.size(); ++i) {
        const std::string& field = fields[i];
        // Only the first FW and first UT fields count and other fields are ignored; FW drops its
        // prefix while UT keeps it.
        if (!haveFirmware && field.compare(0, 2, "FW") == 0) {
            out.firmware = field.substr(2);
            haveFirmware = true;
        } else if (!haveUtility && field.compare(0, 2, "UT") == 0) {
            out.utility = field;
            haveUtility = true;
        }
    }
    return out;
}

} // namespace

UpdateInfo readUpdateInfo(const std::string& text, const std::string& model,
                          const std::string& currentVersion, const std::string& path,
                          const LogLine& log) {
    UpdateInfo result;
    // A router version that does not split into four parts makes every matching line count as
    // malformed.
    const auto current = parseRouterVersion(currentVersion);
    for (const std::string& line : linesOf(text)) {
        const auto fields = fieldsOf(line);
        if (!fields) {
            log("Router Information Spec Formate Fails in " + path);
            continue;
        }
        if (fields->model != model) {
            log("Router Name Different...");
            log("Router Name in Router : " + model);
            log("Router Name in wlanupdate.txt : " + fields->model);
            continue;
        }
        log("Router Name the same...");
        const auto offered = parseServerVersion(fields->firmware);
        if (!offered || !current) {
            log("Router FW Version Formate Failes...");
            log("Current FW Version : " + currentVersion);
            log("FW Version in wlanupdate.txt : " + fields->firmware);
            // MalformedVersion never replaces Latest, so one good comparison outranks later bad
            // lines.
            if (result.verdict == InfoVerdict::NoModel)
                result.verdict = InfoVerdict::MalformedVersion;
            continue;
        }
        log("Router FW Version Formate Correct...");
        if (isNewer(*offered, *current)) {
            // Replaces the whole result, including any earlier Latest or MalformedVersion, and
            // stops at the first newer line.
            result = {InfoVerdict::Newer, fields->model, fields->firmware, fields->utility};
            log("Download Router Name : " + result.model);
            log("Download FW Version : " + result.firmware);
            log("Download UT Version : " + result.utility);
            return result;
        }
        log("The router's current firmware is the latest version.");
        result.verdict = InfoVerdict::Latest;
    }
    return result;
}

} // namespace firmware
