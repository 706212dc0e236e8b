/*
 * Tests the byte layouts used for registry values: strings as UTF-16 little-endian with a zero
 * terminator, multi-strings as a run of terminated strings closed by an extra zero, and DWORDs as
 * four little-endian bytes. Encoders take UTF-8, and decoders accept the loose forms other writers
 * may leave.
 */
#include "platform/RegistryData.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(RegistryData, StringIsUtf16LittleEndianWithTerminator) {
    // Each character becomes two bytes, low byte first, followed by a two-byte zero terminator.
    // "1" becomes '1', 0, then 0, 0, and é (U+00E9) becomes E9 00 before the terminator.
    EXPECT_EQ(encodeRegistryString("1"), (Bytes{'1', 0, 0, 0}));
    EXPECT_EQ(encodeRegistryString(""), (Bytes{0, 0}));
    EXPECT_EQ(encodeRegistryString("\xC3\xA9"), (Bytes{0xE9, 0, 0, 0}));
}

TEST(RegistryData, StringDecodingToleratesWhatOtherWritersStore) {
    // The decoder returns UTF-16 and stops at the first zero unit or at the end of the data. A
    // single trailing byte that cannot form a full unit is dropped.
    EXPECT_EQ(decodeRegistryString(Bytes{'1', 0}), u"1");               // no terminator
    EXPECT_EQ(decodeRegistryString(Bytes{'1', 0, 0, 0, 'x', 0}), u"1"); // junk after zero
    EXPECT_EQ(decodeRegistryString(Bytes{'1', 0, '2'}), u"1");          // odd length
    EXPECT_EQ(decodeRegistryString(Bytes{}), u"");
}

TEST(RegistryData, MultiStringLayout) {
    // "0.0.0.0" as one string: the text, its zero and the closing zero.
    Bytes address;
    for (char c : std::string("0.0.0.0"))
        address.insert(address.end(), {static_cast<uint8_t>(c), 0});
    address.insert(address.end(), {0, 0, 0, 0});
    EXPECT_EQ(encodeRegistryMultiString({"0.0.0.0"}), address);
    // An empty list still encodes to two zero units: one empty string's terminator plus the
    // closing zero.
    EXPECT_EQ(encodeRegistryMultiString({}), (Bytes{0, 0, 0, 0}));

    const std::vector<std::string> strings = {"10.0.0.1", "\xC3\xA9t\xC3\xA9", "x"};
    EXPECT_EQ(decodeRegistryMultiString(encodeRegistryMultiString(strings)), strings);
    EXPECT_TRUE(decodeRegistryMultiString(encodeRegistryMultiString({})).empty());
}

TEST(RegistryData, MultiStringEndsAtFirstEmptyString) {
    // An empty string inside the list ends the decode, so an entry like "" cannot round-trip and
    // everything after it is lost.
    EXPECT_EQ(decodeRegistryMultiString(encodeRegistryMultiString({"a", "", "b"})),
              std::vector<std::string>{"a"});
    EXPECT_EQ(decodeRegistryMultiString(Bytes{'a', 0, 0, 0, 0, 0, 'b', 0}),
              std::vector<std::string>{"a"});
    // Data that ends without any terminator still yields the string read so far.
    EXPECT_EQ(decodeRegistryMultiString(Bytes{'a', 0}), std::vector<std::string>{"a"});
}

TEST(RegistryData, DwordIsFourLittleEndianBytes) {
    EXPECT_EQ(encodeRegistryDword(0x12345678), (Bytes{0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(decodeRegistryDword(Bytes{0x78, 0x56, 0x34, 0x12}), 0x12345678u);
    // A DWORD decodes only from exactly four bytes. Three bytes or eight bytes both give an empty
    // result.
    EXPECT_FALSE(decodeRegistryDword(Bytes{1, 0, 0}));
    EXPECT_FALSE(decodeRegistryDword(Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
}

} // namespace
} // namespace platform
