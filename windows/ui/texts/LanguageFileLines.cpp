/*
 * Decodes the file as little-endian UTF-16 into UTF-8 lines, closing a line after each line feed
 * or when it reaches the unit limit.
 */
#include "ui/texts/LanguageFileLines.h"

#include "platform/Utf16.h"

namespace ui {

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr char16_t kLineFeed = u'\n';

} // namespace

std::vector<std::string> languageFileLines(const std::vector<uint8_t>& bytes) {
    std::vector<std::string> lines;
    std::u16string line;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Low byte first: the bytes FF FE give the mark 0xFEFF, which is skipped only at offset 0.
        const auto unit = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
        if (i == 0 && unit == kByteOrderMark) continue;
        line += unit;
        if (unit == kLineFeed || line.size() == kMaxLanguageLineUnits) {
            lines.push_back(platform::utf16ToUtf8(line));
            line.clear();
        }
    }
    // Keeps a final line that has no line feed.
    if (!line.empty()) lines.push_back(platform::utf16ToUtf8(line));
    return lines;
}

} // namespace ui
