/*
 * Tests the version helpers. The server writes versions with dashes and the router with dots; each
 * is parsed into four parts, and isNewer compares them part by part.
 */
#include "firmware/FirmwareVersion.h"

#include <gtest/gtest.h>

using namespace firmware;

// Parts made of digits compare as numbers, so "10" beats "9" and "09" equals "9". When a router
// part is not digits, text order applies: "1" sorts before "b" but after "".
TEST(FirmwareVersion, ComparesDigitPartsAsNumbersAndOtherPartsAsText) {
    struct Case {
        const char* offered;
        const char* current;
        bool newer;
    };
    const Case cases[] = {
        {"3-0-0-10", "3.0.0.9", true}, // compared as text, "10" would come before "9"
        {"3-0-0-9", "3.0.0.10", false},
        {"3-0-1-0", "3.0.0.9", true},
        {"3-0-0-9", "3.0.0.9", false},
        {"3-0-0-09", "3.0.0.9", false}, // the same number
        {"2-9-9-9", "3.0.0.0", false},
        {"4-0-0-0", "3.9.9.9", true},
        {"3-1-0-0", "3.0.9.9", true},
        {"3-0-0-5", "3.1.0.0", false},
        {"100-0-0-0", "99.0.0.0", true},
        {"3-0-0-1", "3.0.0.b", false}, // a router part that is not digits: text order
        {"3-0-0-1", "3.0.0.", true},
    };
    for (const Case& c : cases) {
        const auto offered = parseServerVersion(c.offered);
        const auto current = parseRouterVersion(c.current);
        ASSERT_TRUE(offered && current) << c.offered << " " << c.current;
        EXPECT_EQ(isNewer(*offered, *current), c.newer) << c.offered << " vs " << c.current;
    }
}

// Exactly four dash-separated parts of one to three digits: 999 passes and 1000 fails. Signs,
// spaces, dots, slashes and letters are all refused.
TEST(FirmwareVersion, ServerVersionTakesOnlyFourPartsOfOneToThreeDigits) {
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"3-0-1-0", true},   {"255-255-255-255", true}, {"999-0-0-0", true}, {"1000-0-0-0", false},
        {"3-0-1", false},    {"3-0-1-0-1", false},      {"3-0--0", false},   {"", false},
        {"3-0-1-0 ", false}, {"../../x", false},        {"3-0-1-..", false}, {"3-0-1-0/", false},
        {"3-0-1-a", false},  {"3.0.1.0", false},        {"+3-0-1-0", false}, {"3-0-1-0\\x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseServerVersion(c.text).has_value(), c.accepted) << c.text;
}

TEST(FirmwareVersion, RouterVersionNeedsExactlyFourParts) {
    EXPECT_TRUE(parseRouterVersion("3.0.0.9"));
    EXPECT_FALSE(parseRouterVersion("3.0.9"));
    EXPECT_FALSE(parseRouterVersion("3.0.0.9.1"));
    EXPECT_FALSE(parseRouterVersion(""));
    // Parts are kept as text, not converted to numbers.
    EXPECT_EQ((*parseRouterVersion("3.0.0.9"))[3], "9");
}
