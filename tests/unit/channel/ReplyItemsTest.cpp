/*
 * Pins down the low-level readers that reply parsing builds on. They split a reply into items and
 * comma fields, read whole decimal numbers with a fallback, and take keyed values by position.
 * They also convert dotted addresses and colon MACs to and from their stored forms. Each test
 * feeds edge inputs and states the exact result, including what a failed read leaves unchanged.
 */
#include "channel/ReplyItems.h"
#include "channel/Address.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace channel;
using Items = std::vector<std::string>;

TEST(ReplyItemsTest, ControlCharactersAndSpacesSeparateItems) {
    // Control bytes such as 0x01 and 0x1F separate items just like spaces, tabs and line ends, and
    // runs of them yield no empty items.
    EXPECT_EQ(SplitReplyItems("a=1 b=2\r\nc=3\t\x01\x1F d=4"), (Items{"a=1", "b=2", "c=3", "d=4"}));
    EXPECT_EQ(SplitReplyItems("   "), Items{});
    EXPECT_EQ(SplitReplyItems(""), Items{});
    // Bytes above 0x7F are not separators, so they stay inside the item.
    EXPECT_EQ(SplitReplyItems("\xE9t\xE9=1"), Items{"\xE9t\xE9=1"});
}

TEST(ReplyItemsTest, QuotedItemsKeepSpacesAndDoubledQuotes) {
    EXPECT_EQ(SplitReplyItems("\"a b\" c"), (Items{"a b", "c"}));
    // Inside quotes a doubled quote yields one quote character, and the lone closing quote ends
    // the item.
    EXPECT_EQ(SplitReplyItems("\"say \"\"hi\"\"\" x"), (Items{"say \"hi\"", "x"}));
    EXPECT_EQ(SplitReplyItems("\"unterminated item"), Items{"unterminated item"});
    // An unclosed quote runs to the end of the reply, so a lone quote still yields one empty item
    // rather than none.
    EXPECT_EQ(SplitReplyItems("\""), Items{""});
}

TEST(ReplyItemsTest, CommaFieldsDropEmptiesAndKeepQuotedStretches) {
    EXPECT_EQ(SplitFields("Cafe,3,4,,1,0", ','), (Items{"Cafe", "3", "4", "1", "0"}));
    // A field holding only line-end bytes is dropped, like the empty fields between commas.
    EXPECT_EQ(SplitFields(",\r\n,a,,b,", ','), (Items{"a", "b"}));
    // Single quotes shield the comma between them and are kept in the field.
    EXPECT_EQ(SplitFields("'a,b',c", ','), (Items{"'a,b'", "c"}));
    // The apostrophe opens a quoted stretch that never closes, so every later comma is shielded
    // and the whole text stays one field.
    EXPECT_EQ(SplitFields("Joe's phone,00:11:22:33:44:55,1", ','),
              Items{"Joe's phone,00:11:22:33:44:55,1"});
    EXPECT_EQ(SplitFields("", ','), Items{});
}

TEST(ReplyItemsTest, NumbersAreWholeDecimalsOrTheDefault) {
    EXPECT_EQ(ReadNumber("42", 7), 42);
    EXPECT_EQ(ReadNumber("-3", 7), -3);
    EXPECT_EQ(ReadNumber("+5", 7), 5);
    // The result is wider than 32 bits: 4294967295 reads as is, while the 20-digit value overflows
    // and gives the default.
    EXPECT_EQ(ReadNumber("4294967295", 7), 4294967295LL);
    for (const char* bad : {"", "-", "1a", " 1", "0x10", "99999999999999999999"})
        EXPECT_EQ(ReadNumber(bad, 7), 7) << bad;
}

TEST(ReplyItemsTest, KeyedValueCutsTheKeyLengthFromAnItemThatHoldsIt) {
    const Items items{"wl_ssid=Home", "junk", "xwl_hidden=1"};
    std::string value = "kept";
    EXPECT_TRUE(KeyedValue(items, 0, "wl_ssid=", value));
    EXPECT_EQ(value, "Home");
    value = "kept";
    EXPECT_FALSE(KeyedValue(items, 1, "wl_hidden=", value));
    EXPECT_FALSE(KeyedValue(items, 9, "wl_hidden=", value));
    EXPECT_EQ(value, "kept");
    // The key may stand anywhere in the item; the first key-length characters go all the same.
    EXPECT_TRUE(KeyedValue(items, 2, "wl_hidden=", value));
    // "xwl_hidden=1" is 12 characters, and dropping the key's 10 leaves "=1".
    EXPECT_EQ(value, "=1");
}

TEST(AddressTest, DottedTextsUseTheLowByteForTheFirstOctet) {
    // The first octet sits in the lowest byte: 192 + 168*256 + 8*65536 + 1*16777216.
    EXPECT_EQ(AddressFromText("192.168.8.1"), 192u + 168u * 256 + 8u * 65536 + 1u * 16777216);
    EXPECT_EQ(AddressToText(AddressFromText("192.168.8.1")), "192.168.8.1");
    EXPECT_EQ(AddressToText(AddressFromText("255.255.255.0")), "255.255.255.0");
    // Fewer than four dotted parts gives address 0.
    EXPECT_EQ(AddressFromText("10.0.1"), 0u);
    EXPECT_EQ(AddressFromText("nodots"), 0u);
    EXPECT_EQ(AddressFromText(""), 0u);
    // A part that is not a number, or is above 255 as 300 is, becomes 0 while its neighbours
    // survive.
    EXPECT_EQ(AddressToText(AddressFromText("1.x.300.4")), "1.0.0.4");
    EXPECT_EQ(AddressToText(0), "0.0.0.0");
}

TEST(AddressTest, MacsNeedSixColonPartsAndKeepBytesThatAreNotHex) {
    MacAddress mac{};
    EXPECT_TRUE(ReadMac("00:1a:2B:3c:4D:ff", mac));
    EXPECT_EQ(MacToText(mac), "00:1A:2B:3C:4D:FF");

    MacAddress kept{1, 2, 3, 4, 5, 6};
    EXPECT_TRUE(ReadMac("zz:11:22:33:44:55", kept));
    // The unreadable first pair leaves that byte at 01, while the other five are written.
    EXPECT_EQ(MacToText(kept), "01:11:22:33:44:55");

    MacAddress untouched{9, 9, 9, 9, 9, 9};
    for (const char* bad : {"00:11:22:33:44", "00:11:22:33:44:55:66", "001122334455", ""})
        EXPECT_FALSE(ReadMac(bad, untouched)) << bad;
    EXPECT_EQ(MacToText(untouched), "09:09:09:09:09:09");

    // Runs of colons count as one, as commas do in fields.
    EXPECT_TRUE(ReadMac("00::11:22:33:44:55", mac));
    EXPECT_EQ(MacToText(mac), "00:11:22:33:44:55");
    // Short parts shift the pairs; a lone last digit leaves its byte.
    MacAddress shifted{};
    EXPECT_TRUE(ReadMac("0:11:22:33:44:55", shifted));
    // Digits are taken as one stream in pairs: 0,11,22,33,44,55 gives 01 12 23 34 45, and the
    // final lone 5 leaves the last byte at 00.
    EXPECT_EQ(MacToText(shifted), "01:12:23:34:45:00");
}

} // namespace
