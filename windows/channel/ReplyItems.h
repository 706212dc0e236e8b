#pragma once
// How a reply body is cut into items, and items into fields and keyed values.
#include <cstdint>
#include <string>
#include <vector>

namespace channel {

// Characters 1 to 32 separate items (runs count as one). An item that starts with a double
// quote runs to the closing quote, two quotes standing for one; an unclosed quote runs to the
// end.
std::vector<std::string> SplitReplyItems(const std::string& body);

// Splits at the separator: runs of it count as one, separators, CR and LF at the start of a
// field are skipped, and a single or double quote opens a stretch (kept in the field) where the
// separator does not split.
std::vector<std::string> SplitFields(const std::string& text, char separator);

// Whole decimal number with an optional sign; anything else gives the default.
int64_t ReadNumber(const std::string& text, int64_t defaultValue);

// Item k carries key K when K occurs anywhere in it; the value is then the item without its
// first length-of-K characters. Otherwise (or without item k) nothing is found.
bool KeyedValue(const std::vector<std::string>& items, size_t k, const std::string& key,
                std::string& value);

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);
std::string UpperCase(std::string text);
void StoreText(std::string& field, const std::string& value, size_t capacity);

} // namespace channel
