/*
 * Writes and reads the line text in which the elevated instance hands the saved profiles back.
 * Each line holds an interface number, the SSID and key in hex, and three codes. The encoder
 * numbers interfaces in list order. The decoder rejects the whole text at the first bad line,
 * oversize field, count over its limit or out-of-order number, so a damaged hand-over file yields
 * nothing rather than part of a list.
 */
#include "hostwifi/SavedProfilesText.h"

#include <cctype>
#include <vector>

namespace hostwifi {

namespace {

constexpr std::size_t kMaxInterfaces = 64;
constexpr std::size_t kMaxTextBytes = 255; // a profile name's limit; keys are shorter
constexpr long kMaxCode = 255;

// The leading "x" keeps an empty SSID or key a visible word, so every line still splits into six
// words. For example, "AB" becomes "x4142" and "" becomes "x".
std::string hexOf(const std::string& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex = "x";
    for (unsigned char c : bytes) {
        hex += kDigits[c >> 4];
        hex += kDigits[c & 15];
    }
    return hex;
}

std::optional<std::string> bytesOf(const std::string& hex) {
    // The length must be odd ("x" plus two digits per byte). Over 255 bytes is refused: a
    // 513-character word holds 256 bytes, so it fails.
    if (hex.empty() || hex[0] != 'x' || hex.size() % 2 == 0 || hex.size() / 2 > kMaxTextBytes)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 1; i < hex.size(); i += 2) {
        if (!std::isxdigit(static_cast<unsigned char>(hex[i])) ||
            !std::isxdigit(static_cast<unsigned char>(hex[i + 1])))
            return std::nullopt;
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

std::optional<int> codeOf(const std::string& text) {
    // At most three digits, all of them decimal, so stol cannot overflow and no sign gets through.
    // "256" then fails the limit, while "007" gives 7.
    if (text.empty() || text.size() > 3) return std::nullopt;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    const long value = std::stol(text);
    if (value > kMaxCode) return std::nullopt;
    return static_cast<int>(value);
}

// The words of a line, split at white space.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    for (;;) {
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at])))
            ++at;
        // Trailing white space ends the scan with the words found so far. A blank line gives no
        // words and fails the six-field check.
        if (at == line.size()) return words;
        const std::size_t start = at;
        while (at < line.size() && !std::isspace(static_cast<unsigned char>(line[at])))
            ++at;
        words.push_back(line.substr(start, at - start));
    }
}

} // namespace

std::string encodeSavedProfiles(const SavedProfiles& profiles) {
    std::string text;
    for (std::size_t i = 0; i < profiles.size(); ++i)
        for (const ExportedProfile& entry : profiles[i])
            text += std::to_string(i) + " " + hexOf(entry.ssid) + " " + hexOf(entry.key) + " " +
                    std::to_string(entry.auth) + " " + std::to_string(entry.encrypt) + " " +
                    std::to_string(entry.keyIndex) + "\n";
    return text;
}

std::optional<SavedProfiles> decodeSavedProfiles(const std::string& text) {
    // The text must end in a newline so that no last line is left half read. Empty text decodes to
    // an empty list.
    if (text.size() > kMaxSavedProfilesText || (!text.empty() && text.back() != '\n'))
        return std::nullopt;
    SavedProfiles profiles;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::vector<std::string> field = wordsOf(text.substr(start, end - start));
        if (field.size() != 6) return std::nullopt;
        const std::optional<int> number = codeOf(field[0]);
        const std::optional<std::string> ssid = bytesOf(field[1]);
        const std::optional<std::string> key = bytesOf(field[2]);
        const std::optional<int> auth = codeOf(field[3]);
        const std::optional<int> encrypt = codeOf(field[4]);
        const std::optional<int> keyIndex = codeOf(field[5]);
        if (!number || !ssid || !key || !auth || !encrypt || !keyIndex) return std::nullopt;
        // A line opens a new interface only when its number equals the current count. For example,
        // lines numbered 0, 0, 1 give two interfaces of two and one profiles.
        if (std::size_t(*number) == profiles.size() && profiles.size() < kMaxInterfaces)
            profiles.emplace_back();
        // A number lower than the last, or one that skips ahead (0 then 2), fails here. So does
        // the 65th interface or one profile too many.
        if (std::size_t(*number) + 1 != profiles.size() ||
            profiles.back().size() >= kMaxExportedProfiles)
            return std::nullopt;
        profiles.back().push_back({*ssid, *key, *auth, *encrypt, *keyIndex});
    }
    return profiles;
}

} // namespace hostwifi
