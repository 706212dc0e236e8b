/*
 * Tests the kit's basic controls as a form sees them: edit typing through key filters, length
 * limits and selection; focus exit events; radio groups; checkbox and combo change events; gauge
 * clamping; and visibility through parents. Each test builds its controls on the fixture's form
 * and drives them through user-side calls such as typeText, pressKey, click and select. It
 * contrasts these with code-side setters, which often raise no event.
 */
#include "KitTest.h"
#include "kit/CheckBox.h"
#include "kit/ComboBox.h"
#include "kit/Edit.h"
#include "kit/Form.h"
#include "kit/Gauge.h"
#include "kit/GroupBox.h"
#include "kit/RadioButton.h"

#include <string>
#include <vector>

namespace {

class ControlsTest : public KitTest {
  protected:
    kit::Form form{"TFormControls"};
};

TEST_F(ControlsTest, KeyFilterSwallowsKeysAndMaxLengthLimitsTyping) {
    kit::Edit code(form, "codeField");
    code.setMaxLength(8);
    code.onKeyPress = [](char32_t& key) {
        // Backspace must be let through explicitly, or the filter would zero it and erasing would
        // stop working.
        if ((key < '0' || key > '9') && key != kit::Edit::kBackspace) key = 0;
    };
    int changes = 0;
    code.onChange = [&] { ++changes; };

    code.typeText("12a34-56789012");
    EXPECT_EQ(code.text(), "12345678");
    // Only accepted keys change the text: a and - are swallowed, and 9012 fall beyond the limit of
    // 8, which leaves eight changes.
    EXPECT_EQ(changes, 8);

    code.pressKey(kit::Edit::kBackspace);
    // x is swallowed, so 9 takes the place the backspace freed, giving 12345679.
    code.typeText("x9");
    EXPECT_EQ(code.text(), "12345679");
}

TEST_F(ControlsTest, AFieldHearsWhenTheFocusMovesToAnotherControl) {
    kit::Edit plain(form, "keyField");
    kit::Edit masked(form, "PasswordEdtConnectKey");
    kit::CheckBox hide(form, "hideBox");
    std::vector<std::string> exits;
    plain.onExit = [&] { exits.push_back("plain " + plain.text()); };
    masked.onExit = [&] { exits.push_back("masked"); };

    plain.setFocus();
    plain.typeText("abc");
    plain.setFocus(); // staying is no exit
    EXPECT_TRUE(exits.empty());
    hide.setFocus();
    // Exit fires once the focus reaches another control. The text was typed before that, so the
    // handler sees abc.
    EXPECT_EQ(exits, std::vector<std::string>{"plain abc"});
    masked.setFocus();
    plain.setFocus();
    EXPECT_EQ(exits, (std::vector<std::string>{"plain abc", "masked"}));
}

TEST_F(ControlsTest, TypingReplacesTheSelectionEvenAtMaxLength) {
    kit::Edit edit(form, "codeEntry");
    edit.setMaxLength(4);
    edit.setText("abcdef"); // code is not limited
    EXPECT_EQ(edit.text(), "abcdef");
    edit.selectAll();
    EXPECT_EQ(edit.selectedText(), "abcdef");
    // w replaces the whole selection, then x, y and z fill to the limit of 4, and ! is dropped.
    // The caret ends after the text.
    edit.typeText("wxyz!");
    EXPECT_EQ(edit.text(), "wxyz");
    EXPECT_EQ(edit.selLength(), 0);
    EXPECT_EQ(edit.selStart(), 4);

    edit.setSelection(1, 2);
    // Backspace deletes the selection xy rather than one character before it, which leaves wz.
    edit.pressKey(kit::Edit::kBackspace);
    EXPECT_EQ(edit.text(), "wz");
}

TEST_F(ControlsTest, LengthsCountCharactersNotBytes) {
    kit::Edit edit(form, "newName");
    edit.setMaxLength(3);
    edit.typeText("\xC3\xA9t\xC3\xA9s"); // "étés"
    // The limit of 3 counts each two-byte é as one character, so the text keeps five bytes.
    // Backspace removes a whole é.
    EXPECT_EQ(edit.text(), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(edit.length(), 3);
    edit.pressKey(kit::Edit::kBackspace);
    EXPECT_EQ(edit.text(), "\xC3\xA9t");
}

TEST_F(ControlsTest, ReadOnlyAndDisabledEditsIgnoreTyping) {
    kit::Edit edit(form, "oldName");
    edit.setReadOnly(true);
    edit.typeText("abc");
    edit.setReadOnly(false);
    edit.setEnabled(false);
    edit.typeText("abc");
    // Neither the read-only state nor the disabled state takes typed text.
    EXPECT_EQ(edit.text(), "");
}

TEST_F(ControlsTest, CheckingARadioFromCodeRunsItsClickAndUnchecksItsGroup) {
    kit::GroupBox guest(form, "groupA");
    kit::RadioButton enable(form, "radioOn", &guest);
    kit::RadioButton disable(form, "radioOff", &guest);
    kit::RadioButton elsewhere(form, "otherRadio"); // another parent: another group
    std::vector<std::string> clicks;
    enable.onClick = [&] { clicks.push_back("enable"); };
    disable.onClick = [&] { clicks.push_back("disable"); };
    elsewhere.onClick = [&] { clicks.push_back("elsewhere"); };

    elsewhere.setChecked(true);
    enable.setChecked(true);
    disable.setChecked(true);
    disable.setChecked(true); // no change, no click
    // Checking disable unchecked enable without running enable's click. elsewhere has another
    // parent, so it keeps its check.
    EXPECT_FALSE(enable.checked());
    EXPECT_TRUE(elsewhere.checked());
    EXPECT_EQ(clicks, (std::vector<std::string>{"elsewhere", "enable", "disable"}));

    clicks.clear();
    disable.click(); // the user clicks the checked one: its click still runs
    // enable is already unchecked, so this changes nothing and adds no click.
    enable.setChecked(false);
    EXPECT_EQ(clicks, (std::vector<std::string>{"disable"}));
}

TEST_F(ControlsTest, CheckBoxClickFollowsEveryChange) {
    kit::CheckBox box(form, "CheckBoxDontShow");
    int clicks = 0;
    box.onClick = [&] { ++clicks; };
    box.click();
    EXPECT_TRUE(box.checked());
    box.setChecked(true);
    box.setChecked(false);
    // click toggled the box and counted once. setChecked(true) then changed nothing, and
    // setChecked(false) counted the second.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ComboBoxChangeComesFromTheUserOnly) {
    kit::ComboBox combo(form, "cbWanType");
    combo.setItems({"DHCP", "Static", "PPPoE"});
    int changes = 0;
    combo.onChange = [&] { ++changes; };

    combo.setItemIndex(1);
    EXPECT_EQ(combo.text(), "Static");
    combo.setItemIndex(9);
    // An index beyond the items clears the selection to -1 and empties the text.
    EXPECT_EQ(combo.itemIndex(), -1);
    EXPECT_EQ(combo.text(), "");
    // Setting from code never raised onChange; only select does.
    EXPECT_EQ(changes, 0);

    combo.select(2);
    EXPECT_EQ(combo.text(), "PPPoE");
    EXPECT_EQ(changes, 1);
    combo.setText("DHCP");
    // setText selects the item whose text matches.
    EXPECT_EQ(combo.itemIndex(), 0);
}

TEST_F(ControlsTest, GaugeKeepsProgressInRange) {
    kit::Gauge gauge(form, "gauge");
    gauge.setProgress(150);
    // 150 clamps to the top of the default range, 100.
    EXPECT_EQ(gauge.progress(), 100);
    gauge.setRange(10, 50);
    // Narrowing the range pulls the current 100 down to 50, and -3 then clamps up to 10.
    EXPECT_EQ(gauge.progress(), 50);
    gauge.setProgress(-3);
    EXPECT_EQ(gauge.progress(), 10);
}

TEST_F(ControlsTest, ShowingNeedsEveryParentVisible) {
    kit::GroupBox box(form, "groupB");
    kit::CheckBox inside(form, "CheckBoxHidden", &box);
    EXPECT_TRUE(inside.showing());
    box.hide();
    EXPECT_TRUE(inside.visible());
    // visible is the control's own flag; showing also needs every parent to be visible.
    EXPECT_FALSE(inside.showing());
}

} // namespace
