/*
 * Tests `Base64Encode`, whose second argument turns on line breaks. The tests check padding for
 * each input length and the twelve-character result for an eight-byte code. They also check where
 * CR LF breaks are inserted after each full 76-character line.
 */
#include "shell/Base64.h"

#include <gtest/gtest.h>

TEST(Base64Encode, EncodesWithPadding) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"12345678", "MTIzNDU2Nzg="},
    };
    // Each group of three input bytes gives four characters, and a final group of one or two bytes
    // is padded with "==" or "=". For example, 8 bytes make three groups, hence 12 characters
    // ending in one "=".
    for (const auto& c : cases)
        EXPECT_EQ(Base64Encode(c.in, true), c.out) << "input " << c.in;
    // The length is passed explicitly so the trailing zero byte is part of the input.
    EXPECT_EQ(Base64Encode(std::string("\xff\xfe\x00", 3), true), "//4A");
}

TEST(Base64Encode, SupervisorCodeIsTwelveCharactersWithoutBreak) {
    // Eight bytes encode to 12 characters, well under one 76-character line, so no break is added.
    EXPECT_EQ(Base64Encode("87654321", true).size(), 12u);
}

TEST(Base64Encode, BreaksLinesAfterEvery76Characters) {
    // 57 bytes encode to exactly 76 characters, and a CR LF still follows that full line even at
    // the end, giving 78.
    const std::string at57 = Base64Encode(std::string(57, 'a'), true);
    ASSERT_EQ(at57.size(), 78u);
    EXPECT_EQ(at57.substr(76), "\r\n");

    const std::string at58 = Base64Encode(std::string(58, 'a'), true);
    // 58 bytes give 80 characters: one full line of 76, CR LF, then the last four characters
    // "YQ==", for 82 in all.
    ASSERT_EQ(at58.size(), 82u);
    EXPECT_EQ(at58.substr(76, 2), "\r\n");
    EXPECT_EQ(at58.substr(78), "YQ==");

    const std::string twoLines = Base64Encode(std::string(114, 'a'), true);
    // 114 bytes give 152 characters, two full lines, each followed by CR LF, for 156.
    EXPECT_EQ(twoLines.size(), 152u + 4u);
    EXPECT_EQ(twoLines.substr(154), "\r\n");

    // With breaks turned off, the same input contains no CR.
    EXPECT_EQ(Base64Encode(std::string(58, 'a'), false).find('\r'), std::string::npos);
}
