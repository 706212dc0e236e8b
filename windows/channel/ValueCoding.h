#pragma once
// The percent forms of free text: what command bodies carry and what replies carry.
#include <string>

namespace channel {

// Letters, digits and ! * ( ) _ - ' . stay; every other byte becomes %XX (upper-case hex).
std::string EncodeValue(const std::string& text);
// Replaces the router's fixed set of %XX sequences, in table order, case-sensitive; any other
// sequence stays.
std::string DecodeValue(const std::string& text);
// Guest names: pieces cut at ';', each "&#N" read as a UTF-16 character in the ANSI code page.
std::string DecodeCharRefs(const std::string& text);

} // namespace channel
