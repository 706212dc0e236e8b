/*
 * Percent-encodes command values byte by byte, and undoes the router's fixed set of percent
 * sequences by repeated whole-string replacement. It also turns numeric character references in
 * guest names into ANSI text.
 */
#include "channel/ValueCoding.h"

#include "channel/AnsiCodePage.h"
#include "channel/ReplyItems.h"

#include <cctype>
#include <utility>

namespace channel {

namespace {

bool keptAsItIs(unsigned char c) {
    // The c < 0x80 test means bytes from the upper half of the range are always encoded, even
    // where the locale's isalnum accepts them.
    if (std::isalnum(c) && c < 0x80) return true;
    switch (c) {
    case '!':
    case '*':
    case '(':
    case ')':
    case '_':
    case '-':
    case '\'':
    case '.':
        return true;
    default:
        return false;
    }
}

// The router's own order: "%25" comes after the first four, so "%2520" gives "%20".
const std::pair<const char*, const char*> kDecodings[] = {
    {"%20", " "},  {"%22", "\""}, {"%23", "#"}, {"%24", "$"}, {"%25", "%"}, {"%26", "&"},
    {"%27", "'"},  {"%2B", "+"},  {"%2C", ","}, {"%2F", "/"}, {"%3A", ":"}, {"%3B", ";"},
    {"%3C", "<"},  {"%3D", "="},  {"%3E", ">"}, {"%3F", "?"}, {"%40", "@"}, {"%5B", "["},
    {"%5C", "\\"}, {"%5D", "]"},  {"%5E", "^"}, {"%60", "`"}, {"%7B", "{"}, {"%7C", "|"},
    {"%7D", "}"},  {"%7E", "~"},
};

} // namespace

std::string EncodeValue(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size() * 3);
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (keptAsItIs(byte)) {
            encoded += c;
        } else {
            // For example, a space gives "%20" and byte 0xE9 gives "%E9".
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

std::string DecodeValue(const std::string& text) {
    std::string decoded = text;
    // Each pass rewrites the whole string, so a later entry can act on what an earlier one
    // produced: "%253A" becomes "%3A" at the %25 pass and ":" at the %3A pass.
    for (const auto& [from, to] : kDecodings)
        decoded = ReplaceAll(std::move(decoded), from, to);
    return decoded;
}

std::string DecodeCharRefs(const std::string& text) {
    // The added ';' sends the last piece through the loop. The ';' cut marks are not copied back,
    // so "a;b" comes out as "ab".
    const std::string pieces = text + ";";
    std::string decoded;
    size_t start = 0;
    for (size_t end = pieces.find(';'); end != std::string::npos; end = pieces.find(';', start)) {
        const std::string piece = pieces.substr(start, end - start);
        start = end + 1;
        const size_t mark = piece.find("&#");
        const int64_t code =
            mark == std::string::npos ? -1 : ReadNumber(piece.substr(mark + 2), -1);
        // A piece without "&#", or whose number falls outside one UTF-16 unit, is kept whole.
        // Otherwise the text before the mark is kept and the number becomes one character.
        if (code < 0 || code > 0xFFFF) {
            decoded += piece;
            continue;
        }
        decoded += piece.substr(0, mark);
        decoded += Utf16UnitToAnsi(static_cast<char16_t>(code));
    }
    return decoded;
}

} // namespace channel
