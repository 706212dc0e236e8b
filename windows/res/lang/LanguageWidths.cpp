// language-widths [count] < Linkdesk.txt: for each section, the captions that grow most against
// English. A caption here is a text whose English is at most kCaptionLimit columns without a line
// break that goes to at least one fixed-size control: messages (notices and balloon tips wrap
// their text), menu items and hints size themselves, and longer texts are wrapped labels. Widths
// are in columns, East Asian wide characters counting two. A control holds at least
// kNarrowestControl columns (a standard button does), so shorter English texts are compared as if
// they were that wide: "OK" becoming "Tamam" fits the same button.
#include "ui/texts/KeyTable.h"
#include "ui/texts/LanguageFileLines.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kCaptionLimit = 40;
constexpr std::size_t kNarrowestControl = 8;
// Growth that a control sized for English usually absorbs.
constexpr double kComfortableRatio = 1.3;

bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

// Columns of UTF-8 text; continuation bytes are folded into their lead byte's character.
std::size_t columns(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length && at + i < text.size(); ++i)
            c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        width += isWide(c) ? 2 : 1;
        at += length;
    }
    return width;
}

bool isMessage(std::string_view key) {
    for (const char* prefix : {"Mesg", "Check_", "SupervisorCode_", "Balloon"})
        if (key.rfind(prefix, 0) == 0) return true;
    return false;
}

bool sizesItself(const ui::TextTarget& target) {
    return target.kind == ui::TargetKind::Hint || target.control.rfind("Menu", 0) == 0;
}

bool isCaption(const ui::TextKey& key) {
    return !isMessage(key.key) && key.english.find('\n') == std::string::npos &&
           !std::all_of(key.targets.begin(), key.targets.end(), sizesItself);
}

struct Growth {
    double ratio;
    std::string key;
    std::size_t english;
    std::size_t width;
    std::string text;
};

void report(const std::string& tag, std::vector<Growth> growths, std::size_t count) {
    std::sort(growths.begin(), growths.end(),
              [](const Growth& a, const Growth& b) { return a.ratio > b.ratio; });
    const auto above = std::count_if(growths.begin(), growths.end(), [](const Growth& growth) {
        return growth.ratio > kComfortableRatio;
    });
    std::cout << tag << " " << above << " of " << growths.size() << " captions above "
              << kComfortableRatio << "\n";
    growths.resize(std::min(count, growths.size()));
    for (const auto& growth : growths) {
        char ratio[16];
        std::snprintf(ratio, sizeof ratio, "%5.2f", growth.ratio);
        std::cout << "  " << ratio << "  " << growth.english << " -> " << growth.width << "  "
                  << growth.key << " = " << growth.text << "\n";
    }
}

std::string withoutLineEnd(std::string line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: language-widths [count] < Linkdesk.txt\n";
        return 2;
    }
    const std::size_t count = argc == 2 ? std::stoul(argv[1]) : 5;
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(std::cin),
                                     std::istreambuf_iterator<char>()};
    std::string tag;
    std::vector<Growth> growths;
    for (const auto& raw : ui::languageFileLines(bytes)) {
        const std::string line = withoutLineEnd(raw);
        if (!line.empty() && line.front() == '[') {
            if (line == tag) {
                report(tag, growths, count);
                tag.clear();
                growths.clear();
            } else if (tag.empty()) {
                tag = line;
            }
            continue;
        }
        const auto equals = line.find('=');
        const auto* key =
            equals == std::string::npos ? nullptr : ui::findTextKey(line.substr(0, equals));
        if (tag.empty() || !key || !isCaption(*key)) continue;
        const std::size_t english = columns(key->english);
        if (english == 0 || english > kCaptionLimit) continue;
        const std::string text = line.substr(equals + 1);
        const std::size_t room = std::max(english, kNarrowestControl);
        growths.push_back({static_cast<double>(columns(text)) / static_cast<double>(room),
                           std::string(key->key), english, columns(text), text});
    }
    return 0;
}
