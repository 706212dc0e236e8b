/*
 * Builds a frame holding four edits and three dot labels, all children of the frame and named
 * after it. Each field's key filter decides, key by key, whether to swallow the key, let it
 * through, or take it and move the focus on. Reading and writing go through all four fields at
 * once, as dotted text or as a 32-bit address.
 */
#include "kit/DottedAddressEdit.h"

namespace kit {

namespace {
constexpr int kDigits = 3;
constexpr int kLargestOctet = 255;
constexpr int kDotWidth = 4;

// The four fields' names, then the three dots'.
std::array<std::string, 7> partNames(const std::string& frame) {
    return {frame + "1",    frame + "2",    frame + "3",   frame + "4",
            frame + "Dot1", frame + "Dot2", frame + "Dot3"};
}

int fieldWidth(const Place& frame) {
    // The four fields share what the three dots leave: a frame 100 wide gives (100 - 12) / 4 = 22.
    return (frame.width - 3 * kDotWidth) / 4;
}

Declaration fieldAt(const std::string& name, const Place& frame, int index, Control* parent) {
    const int width = fieldWidth(frame);
    return {name.c_str(),
            {index * (width + kDotWidth), 0, width, frame.height},
            kAnchorLeft | kAnchorTop,
            parent};
}

Declaration dotAt(const std::string& name, const Place& frame, int index, Control* parent) {
    const int width = fieldWidth(frame);
    // Each dot sits just past its field. With 22-wide fields, dot 1 starts at 2*22 + 4 + 1 = 49,
    // between field 1 ending at 48 and field 2 starting at 52. It is one unit narrower and two
    // units lower than the gap.
    return {name.c_str(),
            {(index + 1) * width + index * kDotWidth + 1, 2, kDotWidth - 1, frame.height - 2},
            ".",
            kAnchorLeft | kAnchorTop,
            parent};
}
} // namespace

DottedAddressEdit::DottedAddressEdit(Form& form, const Declaration& declaration)
    : GroupBox(form, declaration), names_(partNames(declaration.name)),
      fields_{Edit{form, fieldAt(names_[0], declaration.place, 0, this)},
              Edit{form, fieldAt(names_[1], declaration.place, 1, this)},
              Edit{form, fieldAt(names_[2], declaration.place, 2, this)},
              Edit{form, fieldAt(names_[3], declaration.place, 3, this)}},
      dots_{Label{form, dotAt(names_[4], declaration.place, 0, this)},
            Label{form, dotAt(names_[5], declaration.place, 1, this)},
            Label{form, dotAt(names_[6], declaration.place, 2, this)}} {
    setCaption("");
    for (int i = 0; i < 4; ++i) {
        fields_[i].setMaxLength(kDigits);
        fields_[i].onKeyPress = [this, i](char32_t& key) { fieldKeyPress(i, key); };
    }
}

void DottedAddressEdit::fieldKeyPress(int index, char32_t& key) {
    Edit& edit = fields_[index];
    const bool last = index == 3;
    // Separators are always swallowed; they move on only from a field that is not empty and not
    // the last.
    if (key == U'.' || key == U' ') {
        key = 0;
        if (!last && edit.length() > 0) moveOn(index);
        return;
    }
    if (key == Edit::kBackspace) return;
    if (key < U'0' || key > U'9') {
        key = 0;
        return;
    }
    std::string after = edit.text();
    // Builds the text the key would leave by replacing the selection, so typing "3" over a
    // selected "255" checks "3", not "2553".
    after.replace(static_cast<size_t>(edit.selStart()), static_cast<size_t>(edit.selLength()), 1,
                  static_cast<char>(key));
    // Rejects a fourth digit or a value above 255: "25" followed by "6" would give 256.
    if (after.size() > kDigits || std::stoi(after) > kLargestOctet) {
        key = 0;
        return;
    }
    // In the last field a third digit is left for the edit to insert as usual.
    if (after.size() == kDigits && !last) {
        // The digit is taken here, then the next field gets the focus.
        key = 0;
        edit.setText(after);
        moveOn(index);
    }
}

void DottedAddressEdit::moveOn(int index) {
    fields_[index + 1].setFocus();
    fields_[index + 1].selectAll();
}

std::string DottedAddressEdit::text() const {
    return fields_[0].text() + "." + fields_[1].text() + "." + fields_[2].text() + "." +
           fields_[3].text();
}

std::optional<uint32_t> DottedAddressEdit::address() const {
    uint32_t address = 0;
    for (const Edit& edit : fields_) {
        if (edit.text().empty()) return std::nullopt;
        address = (address << 8) | static_cast<uint32_t>(std::stoi(edit.text()));
    }
    return address;
}

void DottedAddressEdit::setAddress(uint32_t address) {
    // Field i takes the octet 8*(3-i) bits up, so 0xC0A80001 fills 192, 168, 0 and 1.
    for (int i = 0; i < 4; ++i)
        fields_[i].setText(std::to_string((address >> (8 * (3 - i))) & 0xFF));
}

void DottedAddressEdit::clear() {
    for (Edit& edit : fields_)
        edit.setText("");
}

void DottedAddressEdit::setText(const std::string& dotted) {
    std::array<std::string, 4> parts;
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const size_t dot = dotted.find('.', start);
        // The first three parts must end at a dot and the fourth must not, so both "1.2.3" and
        // "1.2.3.4.5" clear the fields.
        if ((i < 3) == (dot == std::string::npos)) return clear();
        parts[i] = dotted.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        start = dot + 1;
    }
    for (int i = 0; i < 4; ++i)
        fields_[i].setText(parts[i]);
}

int DottedAddressEdit::firstEmptyField() const {
    for (int i = 0; i < 4; ++i)
        if (fields_[i].text().empty()) return i;
    return -1;
}

} // namespace kit
