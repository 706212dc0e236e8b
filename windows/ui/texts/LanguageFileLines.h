#pragma once
// The language file's bytes as the reader sees its lines: little-endian UTF-16 units, a line
// ending after its line feed or after 1023 units (the rest is read as a further line), each
// converted to UTF-8 with its line end kept.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ui {

constexpr std::size_t kMaxLanguageLineUnits = 1023;

// A leading byte-order mark is not part of the first line; a trailing odd byte is dropped.
std::vector<std::string> languageFileLines(const std::vector<uint8_t>& bytes);

} // namespace ui
