/*
 * Runs a fixed-shape field over a mask string, where 'H' and '0' are slots and every other
 * character is a separator copied in by itself. Keys only ever add or remove at the end of the
 * text: pressKey fills in the separators up to the next slot, checks the key against that slot,
 * and writes the result back with setText. complete checks the whole text against the mask,
 * character by character.
 */
#include "kit/MaskEdit.h"

#include <cctype>

namespace kit {

MaskEdit::MaskEdit(Form& form, const Declaration& declaration, std::string mask)
    : Edit(form, declaration), mask_(std::move(mask)) {
    // Each mask character stands for one text character, so the mask's length is the longest text
    // the field allows.
    setMaxLength(static_cast<int>(mask_.size()));
}

bool MaskEdit::isSlot(size_t position) const {
    return mask_[position] == 'H' || mask_[position] == '0';
}

bool MaskEdit::complete() const {
    const std::string& typed = text();
    // A partly filled field is never complete, even if every character typed so far fits.
    if (typed.size() != mask_.size()) return false;
    for (size_t i = 0; i < mask_.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(typed[i]);
        const bool fits = mask_[i] == 'H'   ? std::isxdigit(c) != 0
                          : mask_[i] == '0' ? std::isdigit(c) != 0
                                            : typed[i] == mask_[i];
        if (!fits) return false;
    }
    return true;
}

void MaskEdit::pressKey(char32_t key) {
    if (!enabled() || readOnly()) return;
    // onKeyPress sees every key, including the ones the mask then rejects.
    if (onKeyPress) onKeyPress(key);
    std::string typed = text();
    if (key == kBackspace) {
        if (!typed.empty()) typed.pop_back();
        // Drops the trailing separators as well: with mask "HH:HH", text "AB:C" becomes "AB", not
        // "AB:".
        while (!typed.empty() && !isSlot(typed.size() - 1))
            typed.pop_back();
    } else {
        size_t at = typed.size();
        // Copies the separators up to the next slot: with mask "HH:HH" and text "AB", the key 'c'
        // adds ':' and then 'C', giving "AB:C".
        while (at < mask_.size() && !isSlot(at))
            typed += mask_[at++];
        // Keys of 0x80 and above are refused before the ctype tests; a full field leaves `at` at
        // the mask's end, so every key is refused.
        const bool fits = key < 0x80 && at < mask_.size() &&
                          (mask_[at] == 'H' ? std::isxdigit(static_cast<int>(key)) != 0
                                            : std::isdigit(static_cast<int>(key)) != 0);
        if (!fits) return;
        typed += static_cast<char>(std::toupper(static_cast<int>(key)));
    }
    // A backspace on an empty field changes nothing, so changed text is never signalled.
    if (typed == text()) return;
    setText(typed);
    setSelection(static_cast<int>(typed.size()), 0);
}

} // namespace kit
