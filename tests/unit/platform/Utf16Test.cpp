#include "platform/Utf16.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Utf16, RoundTripsEveryEncodingLength) {
    const struct {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"", u""},
        {"Pathwise", u"Pathwise"},
        {"caf\xC3\xA9", u"caf\u00E9"},                 // two bytes
        {"\xE4\xB8\xAD\xE6\x96\x87", u"\u4E2D\u6587"}, // three bytes
        {"\xF0\x9F\x93\xB6", u"\U0001F4F6"},           // four bytes: a surrogate pair
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(Utf16, BrokenInputBecomesReplacementCharacters) {
    const struct {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"a\xFF"
         "b",
         u"a\uFFFDb"},               // byte that never starts a sequence
        {"a\xC3", u"a\uFFFD"},       // sequence cut by the end
        {"\xC0\xAF", u"\uFFFD"},     // overlong form of '/' must not decode to it
        {"\xED\xA0\x80", u"\uFFFD"}, // an encoded surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16);

    EXPECT_EQ(utf16ToUtf8(u"x\xD800y"), "x\xEF\xBF\xBDy"); // lone high surrogate
    EXPECT_EQ(utf16ToUtf8(u"\xDC00"), "\xEF\xBF\xBD");     // lone low surrogate
}

} // namespace
} // namespace platform
