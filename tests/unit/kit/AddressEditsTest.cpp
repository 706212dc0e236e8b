/*
 * Tests two address editors on a form. One is a mask edit that formats a hex pattern with
 * separators; the other is a dotted address made of four child edit fields that pass the focus
 * along as octets fill. Keys are sent to whichever control holds the form's focus, so the focus
 * moves the editor makes decide where later keys land.
 */
#include "KitTest.h"
#include "kit/DottedAddressEdit.h"
#include "kit/Form.h"
#include "kit/MaskEdit.h"

#include <string>

namespace {

class AddressEditsTest : public KitTest {
  protected:
    kit::Form form{"TFormAddresses"};
    kit::MaskEdit macField{form, {"macField", {7, 7, 100, 12}}, "HH:HH:HH:HH:HH:HH"};
    kit::DottedAddressEdit IPAddress{form, {"IPAddress", {7, 27, 100, 12}}};
};

TEST_F(AddressEditsTest, AMaskEditPutsInTheSeparatorsAndTakesOnlyWhatFitsEachSlot) {
    // Lowercase hex is uppercased and z and - are dropped. The typed ':' adds nothing beyond the
    // separator the mask puts in, and 6789 arrive after the last slot is full, so they are lost.
    macField.typeText("0a1bzz2C:3-d4e5f6789");
    EXPECT_EQ(macField.text(), "0A:1B:2C:3D:4E:5F");
    EXPECT_TRUE(macField.complete());
    macField.pressKey(kit::Edit::kBackspace);
    EXPECT_EQ(macField.text(), "0A:1B:2C:3D:4E:5");
    // The second backspace takes the 5 along with the separator left before it.
    macField.pressKey(kit::Edit::kBackspace);
    EXPECT_EQ(macField.text(), "0A:1B:2C:3D:4E");
    EXPECT_FALSE(macField.complete());
    // The field's own key filter still runs first.
    macField.onKeyPress = [](char32_t& key) {
        if (key == U'F') key = 0;
    };
    // The filter swallows F, so 9 lands in the next slot behind a new separator.
    macField.typeText("F9");
    EXPECT_EQ(macField.text(), "0A:1B:2C:3D:4E:9");
    // setText stores characters the mask would refuse, and complete reports the field as not
    // complete.
    macField.setText("00:11:22:33:44:GG");
    EXPECT_FALSE(macField.complete());
}

TEST_F(AddressEditsTest, ADottedAddressTakesFourNumbersUpTo255AndMovesOnByItself) {
    IPAddress.field(0).setFocus();
    // Each key goes to whichever field has the focus by then, as the user's keys do.
    for (const char key : std::string("192.168x.1.2567"))
        static_cast<kit::Edit*>(form.focusedControl())->pressKey(static_cast<char32_t>(key));
    // Trace: 192 moves on after its third digit, and the dot then typed into the empty second
    // field is ignored. The x is refused. A 6 or 7 after 25 would make 256 or 257, so both are
    // refused. The address is 192<<24 | 168<<16 | 1<<8 | 25.
    EXPECT_EQ(IPAddress.text(), "192.168.1.25");
    EXPECT_EQ(IPAddress.address(), 0xC0A80119u);
    EXPECT_TRUE(IPAddress.field(3).focused());

    IPAddress.clear();
    IPAddress.field(0).setFocus();
    // The last 0 would make 300, so it is refused, and the dot moves on from "30".
    IPAddress.field(0).typeText("300.");
    EXPECT_EQ(IPAddress.field(0).text(), "30");
    EXPECT_TRUE(IPAddress.field(1).focused());
    // There is no value while any field is empty.
    EXPECT_FALSE(IPAddress.address().has_value());

    IPAddress.setAddress(0x0A000001);
    EXPECT_EQ(IPAddress.text(), "10.0.0.1");
    // Each field is found on the form by the editor's name plus its index.
    EXPECT_EQ(form.findControl("IPAddress3")->parent(), &IPAddress);
}

struct OctetTyping {
    const char* typed;      // into the first field, each key where the focus is by then
    const char* firstField; // what the first field holds afterwards
    int focusedField;       // 0 to 3
};

TEST_F(AddressEditsTest, DotSpaceOrAThirdDigitMoveOnOnlyFromAFieldThatHoldsSomething) {
    const OctetTyping table[] = {
        {"192", "192", 1}, {"1.", "1", 1},  {"1 ", "1", 1},  {".", "", 0},
        {" ", "", 0},      {"12", "12", 0}, {"1a-", "1", 0}, {"256", "25", 0},
    };
    for (const OctetTyping& row : table) {
        SCOPED_TRACE(row.typed);
        IPAddress.clear();
        IPAddress.field(0).setFocus();
        for (const char key : std::string(row.typed))
            static_cast<kit::Edit*>(form.focusedControl())->pressKey(static_cast<char32_t>(key));
        EXPECT_EQ(IPAddress.field(0).text(), row.firstField);
        EXPECT_TRUE(IPAddress.field(row.focusedField).focused());
        EXPECT_EQ(IPAddress.field(1).text(), "");
    }
}

TEST_F(AddressEditsTest, TheFieldMovedToHasItsWholeTextSelectedAndTheLastFieldNeverMovesOn) {
    IPAddress.setText("10.20.30.40");
    IPAddress.field(0).setFocus();
    IPAddress.field(0).selectAll();
    // A dot with the whole field selected moves on and leaves the text in place instead of
    // replacing it.
    IPAddress.field(0).pressKey(U'.');
    EXPECT_TRUE(IPAddress.field(1).focused());
    EXPECT_EQ(IPAddress.field(1).selectedText(), "20");
    IPAddress.field(3).setFocus();
    IPAddress.field(3).pressKey(U'.');
    EXPECT_TRUE(IPAddress.field(3).focused());
    EXPECT_EQ(IPAddress.text(), "10.20.30.40");
}

TEST_F(AddressEditsTest, DottedTextFillsTheFieldsOnlyWhenItHasFourParts) {
    IPAddress.setText("192.168.0.1");
    EXPECT_EQ(IPAddress.text(), "192.168.0.1");
    for (const char* text : {"1.2.3", "1.2.3.4.5", ""}) {
        IPAddress.setText("192.168.0.1");
        IPAddress.setText(text);
        // A text without exactly four parts empties all four fields, which show as three dots.
        EXPECT_EQ(IPAddress.text(), "...") << text;
        EXPECT_EQ(IPAddress.firstEmptyField(), 0);
    }
    IPAddress.setText("1..3.4");
    EXPECT_EQ(IPAddress.firstEmptyField(), 1);
}

} // namespace
