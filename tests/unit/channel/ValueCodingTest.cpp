/*
 * Checks the value-coding helpers and the code-page conversion with tables of input and expected
 * output. EncodeValue escapes every byte outside a small safe set. DecodeValue undoes only a fixed
 * table of escapes, one entry after another. DecodeCharRefs turns numeric references into single
 * bytes, and AnsiToUtf8 shows such bytes as UTF-8.
 */
#include "channel/ValueCoding.h"
#include "channel/AnsiCodePage.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using channel::DecodeCharRefs;
using channel::DecodeValue;
using channel::EncodeValue;

// One row of a table test: the text given to the helper and the exact text it must return.
struct Case {
    std::string input;
    std::string expected;
};

// The cases show the kept set: letters, digits and ( ) * ! _ - ' . stay as they are. Any other
// byte becomes % and two upper-case hex digits, including %, +, / and an embedded NUL. The NUL
// case needs the length-taking string constructor, because a plain literal would stop at the NUL.
TEST(EncodeValueTest, KeepsTheSafeSetAndWritesEveryOtherByteAsUpperCaseHex) {
    const Case cases[] = {
        {"My Net", "My%20Net"},
        {"a&b=c", "a%26b%3Dc"},
        {"\xE9", "%E9"},
        {"(x)*!", "(x)*!"},
        {"_-'.", "_-'."},
        {"Az09", "Az09"},
        {"%", "%25"},
        {"+/?#", "%2B%2F%3F%23"},
        {std::string("a\0b", 3), "a%00b"},
        {"\xFF\x80", "%FF%80"},
        {"", ""},
    };
    // Streaming the input into the expectation names the failing row in the report.
    for (const Case& c : cases)
        EXPECT_EQ(EncodeValue(c.input), c.expected) << c.input;
}

// Each table entry is replaced over the whole string before the next one is tried. So "%2520"
// holds no "%20" when that entry runs, and becomes "%20" only when "%25" runs later.
TEST(DecodeValueTest, ReplacesOnlyTheRoutersTableInItsOrder) {
    const Case cases[] = {
        {"My%20Net", "My Net"},
        {"100%25", "100%"},
        {"%2520", "%20"}, // "%25" is replaced after "%20"
        {"%e9", "%e9"},   // lower-case hex is not recognised
        {"%E9", "%E9"},   // not in the table
        {"%2b", "%2b"},
        {"%22%23%24%26%27%2B%2C%2F%3A%3B%3C%3D%3E%3F%40", "\"#$&'+,/:;<=>?@"},
        {"%5B%5C%5D%5E%60%7B%7C%7D%7E", "[\\]^`{|}~"},
        {"%", "%"},
        {"%2", "%2"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeValue(c.input), c.expected) << c.input;
}

// The round trip holds for the space, % and the punctuation in DecodeValue's table, which is why
// the text uses only those besides letters and digits.
TEST(DecodeValueTest, UndoesEncodeValueForTheTableCharacters) {
    const std::string text = "My \"Net\" #1 & <friends>: 50% off? [a|b] {c} ~d^ `e`, @f/g\\h";
    EXPECT_EQ(DecodeValue(EncodeValue(text)), text);
}

// Input is split at each ';' and each piece is decoded on its own. A piece that is not a usable
// reference keeps its text but loses its ';', so "a;b" gives "ab" and ";;" gives "".
TEST(DecodeCharRefsTest, DecodesNumericReferencesPieceByPiece) {
    const Case cases[] = {
        {"Caf&#233;", "Caf\xE9"},
        {"a;b", "ab"},
        {"plain", "plain"},
        {"&#65;&#66;", "AB"},
        {"x&#zz;y", "x&#zzy"},         // not a number: the piece stays, its ';' goes
        {"&#99999999;", "&#99999999"}, // beyond one UTF-16 unit
        {"&#8364;", "?"},              // no Western code page byte outside the first 256
        {"", ""},
        {";;", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeCharRefs(c.input), c.expected) << c.input;
}

// The first row feeds DecodeCharRefs output straight in: the byte made from &#233; comes out as
// two UTF-8 bytes.
TEST(AnsiToUtf8Test, ShowsADecodedGuestNameInUtf8) {
    const Case cases[] = {
        {DecodeCharRefs("Caf&#233; tablet"), "Caf\xC3\xA9 tablet"},
        {"plain ASCII", "plain ASCII"},
        {"\xFF", "\xC3\xBF"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(channel::AnsiToUtf8(c.input), c.expected) << c.input;
}

} // namespace
