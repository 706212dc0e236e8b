/*
 * Reads the language file whole, splits it into lines and finds the section opened by a tag line.
 * Each line in the section that starts with a key is handed to the caller with its value: the text
 * after the key and its "=", unescaped by languageValue.
 */
#include "ui/texts/LanguageFile.h"

#include "ui/texts/LanguageFileLines.h"

#include "platform/Utf16.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace ui {

namespace {

// C streams rather than iostreams: these would add half a megabyte of locale code to the
// program.
std::FILE* openForReading(const std::string& path) {
#ifdef _WIN32
    // Paths are UTF-8. On Windows they are widened for _wfopen, so names outside the ANSI code
    // page still open.
    const std::u16string wide = platform::utf8ToUtf16(path);
    return _wfopen(reinterpret_cast<const wchar_t*>(wide.c_str()), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

std::optional<std::vector<uint8_t>> readBytes(const std::string& path) {
    std::FILE* file = openForReading(path);
    if (!file) return std::nullopt;
    std::vector<uint8_t> bytes;
    uint8_t chunk[4096];
    size_t got;
    // Reads in 4096-byte chunks until fread returns 0. An empty file gives an empty vector, not
    // nullopt.
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    std::fclose(file);
    return bytes;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

const TextKey* keyOfLine(const std::string& line) {
    // Appending "=" stops key "Ab" from matching a line of "Abc". The first key in table order
    // whose name plus "=" starts the line wins.
    for (const auto& key : textKeys())
        if (startsWith(line, std::string(key.key) + "=")) return &key;
    return nullptr;
}

} // namespace

std::string languageValue(const std::string& rest) {
    std::string value = rest;
    // Removes one line end: a trailing "\n" and then a "\r" just before it. A lone "\r" at the end
    // stays.
    if (!value.empty() && value.back() == '\n') {
        value.pop_back();
        if (!value.empty() && value.back() == '\r') value.pop_back();
    }
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Example: "A\nB" written with a real backslash becomes A, a line break, then B. A
        // backslash followed by anything else, or standing at the end, is kept.
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += value[i];
        }
    }
    return text;
}

bool loadSection(const std::string& path, const std::string& tag, const ApplyText& apply) {
    const auto bytes = readBytes(path);
    if (!bytes) return false;
    const auto lines = languageFileLines(*bytes);
    auto line = lines.begin();
    // The first line starting with the tag opens the section, and every line before it is skipped.
    while (line != lines.end() && !startsWith(*line, tag))
        ++line;
    if (line == lines.end()) return false;
    // The next line starting with the tag ends the section, so any later copies of that section
    // are never read.
    for (++line; line != lines.end() && !startsWith(*line, tag); ++line) {
        if (const TextKey* key = keyOfLine(*line))
            apply(*key, languageValue(line->substr(key->key.size() + 1)));
    }
    return true;
}

} // namespace ui
