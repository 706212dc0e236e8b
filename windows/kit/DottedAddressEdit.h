#pragma once
// An IPv4 address typed into four number fields inside a frame. Each field takes up to three
// digits and no value above 255; "." or space in a field that is not empty, or a third digit,
// moves on to the next field with its text selected.
#include "kit/Edit.h"
#include "kit/GroupBox.h"
#include "kit/Label.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kit {

class DottedAddressEdit : public GroupBox {
  public:
    // The fields are named after the frame: "<name>1" to "<name>4".
    DottedAddressEdit(Form& form, const Declaration& declaration);

    // "a.b.c.d", an empty field read as nothing between its dots.
    std::string text() const;
    // The address, when every field holds a number.
    std::optional<uint32_t> address() const;
    // Fills the fields from an address (the first octet the most significant).
    void setAddress(uint32_t address);
    void clear();
    // Fills the fields from dotted text; a text without exactly four parts empties them.
    void setText(const std::string& dotted);
    // The first field that is empty; -1 when all hold something.
    int firstEmptyField() const;

    Edit& field(int index) { return fields_[index]; }

  private:
    void fieldKeyPress(int index, char32_t& key);
    void moveOn(int index);

    std::array<std::string, 7> names_;
    std::array<Edit, 4> fields_;
    std::array<Label, 3> dots_;
};

} // namespace kit
