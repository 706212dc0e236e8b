/*
 * Table-driven checks of validateAddress and invalidAddressMessage. Each row splits a dotted IP
 * and mask into four text fields and validates them. For a refusal, the row checks the group
 * blamed, the field to focus, whether that field's text is selected and the text the message
 * names; accepted rows only require that no refusal comes back. A second test shows that fields
 * are rewritten in place as decimal numbers while the checks run, and that a refused IP leaves the
 * mask untouched. A third builds the message from the named text and the catalogue's words.
 */
#include "ui/edits/AddressValidation.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;

// Cuts dotted text at each dot into the four fields. Every input here has three dots, so "10..0.1"
// yields "10", "", "0", "1", and "0255..." yields "0255" followed by three empty fields.
Octets split(const std::string& dotted) {
    Octets octets;
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const size_t dot = dotted.find('.', start);
        octets[i] =
            dotted.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        start = dot + 1;
    }
    return octets;
}

// One case: the typed IP and mask, whether they pass, and for a refusal which field of the group
// gets focus and whether its text is selected.
struct AddressRow {
    const char* ip;
    const char* mask;
    bool accepted;
    AddressGroup group; // of a refusal
    int field;
    bool selectText;
    const char* named; // the text the message names
};

constexpr AddressGroup Ip = AddressGroup::Ip;
constexpr AddressGroup Mask = AddressGroup::Mask;

// Rows show the reporting rules. An empty field is focused without selection, while a bad value is
// selected. An all-zero mask is blamed on the IP. A mask octet over 255 is reported at field 0,
// not field 3.
const AddressRow kAddresses[] = {
    {"10.0.0.1", "255.0.0.0", true, Ip, 0, false, ""},
    {"192.168.1.20", "255.255.255.0", true, Ip, 0, false, ""},
    {"223.1.1.1", "255.255.255.252", true, Ip, 0, false, ""},
    {"10.0.0.1", "255.255.128.0", true, Ip, 0, false, ""},
    {"10..0.1", "255.0.0.0", false, Ip, 1, false, "10..0.1"},
    {"127.0.0.1", "255.0.0.0", false, Ip, 0, true, "127.0.0.1"},
    {"0.1.2.3", "255.0.0.0", false, Ip, 0, true, "0.1.2.3"},
    {"224.0.0.1", "255.0.0.0", false, Ip, 0, true, "224.0.0.1"},
    {"10.0.300.1", "255.0.0.0", false, Ip, 2, true, "10.0.300.1"},
    {"010.0.0.1", "255.255..0", false, Mask, 2, false, "255.255..0"},
    {"10.0.0.1", "255.255.255.255", false, Mask, 3, true, "255.255.255.255"},
    {"10.0.0.1", "0.0.0.0", false, Ip, 0, true, "10.0.0.1"},
    {"10.0.0.1", "255.0.255.0", false, Mask, 0, true, "255.0.255.0"},
    {"10.0.0.1", "255.253.0.0", false, Mask, 0, true, "255.253.0.0"},
    {"10.0.0.1", "254.255.0.0", false, Mask, 0, true, "254.255.0.0"},
    {"10.0.0.1", "255.255.255.256", false, Mask, 0, true, "255.255.255.256"},
};

TEST(AddressValidation, RefusesAtTheFirstFaultNamingTheGroupAndTheFieldToFocus) {
    for (const AddressRow& row : kAddresses) {
        SCOPED_TRACE(std::string(row.ip) + " / " + row.mask);
        Octets ip = split(row.ip);
        Octets mask = split(row.mask);
        const auto refusal = validateAddress(ip, mask);
        // An empty result means accepted, so its negation must equal the row's flag.
        ASSERT_EQ(!refusal, row.accepted);
        if (row.accepted) continue;
        EXPECT_EQ(refusal->group, row.group);
        EXPECT_EQ(refusal->field, row.field);
        EXPECT_EQ(refusal->selectText, row.selectText);
        EXPECT_EQ(refusal->text, row.named);
    }
}

// Leading zeros go: "010" becomes "10", "09" becomes "9" and "0255" becomes "255". A false result
// means no refusal.
TEST(AddressValidation, FieldsAreRewrittenAsDecimalNumbersAsTheChecksReachThem) {
    Octets ip = split("010.001.0.09");
    Octets mask = split("0255.255.00.0");
    EXPECT_FALSE(validateAddress(ip, mask));
    EXPECT_EQ(ip, split("10.1.0.9"));
    EXPECT_EQ(mask, split("255.255.0.0"));

    // A refusal of the address leaves the mask as typed.
    ip = split("127.0.0.01");
    mask = split("0255...");
    // A true result is a refusal; the loopback IP is still rewritten before it is refused.
    EXPECT_TRUE(validateAddress(ip, mask));
    EXPECT_EQ(ip, split("127.0.0.1"));
    EXPECT_EQ(mask, split("0255..."));
}

// With an empty catalogue, default words follow the named text after one space. Setting
// Mesg2_Error30 replaces those words.
TEST(AddressValidation, TheMessageIsTheTextThenTheCataloguesWords) {
    MessageCatalogue catalogue;
    EXPECT_EQ(invalidAddressMessage("1.2.3.", catalogue), "1.2.3. is not a valid IP address!");
    catalogue.set(Msg::Mesg2_Error30, "n'est pas valide");
    EXPECT_EQ(invalidAddressMessage("0.0.0.0", catalogue), "0.0.0.0 n'est pas valide");
}

} // namespace
