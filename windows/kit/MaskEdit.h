#pragma once
// A one-line field of fixed shape, such as a MAC address: each character of the mask is a slot
// ('H' a hexadecimal digit, shown in upper case; '0' a decimal digit) or a separator that the
// field puts in by itself. Typing adds at the end; backspace takes the last slot back with the
// separators before it. Text set from code is taken as it is.
#include "kit/Edit.h"

namespace kit {

class MaskEdit : public Edit {
  public:
    MaskEdit(Form& form, const Declaration& declaration, std::string mask);

    const std::string& mask() const { return mask_; }
    // Every slot is filled.
    bool complete() const;

    void pressKey(char32_t key) override;

  private:
    bool isSlot(size_t position) const;

    std::string mask_;
};

} // namespace kit
