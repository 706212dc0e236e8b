/*
 * Keeps the UTF-8 text and a selection counted in code points, turning character indices into byte
 * offsets only when text is read or replaced. Typed keys pass the filter, then the read-only and
 * length checks, and end in replaceSelection, which is where typing changes the text.
 */
#include "kit/Edit.h"

#include <algorithm>

namespace kit {

Edit::Edit(Form& form, const Declaration& declaration) : Control(form, declaration) {
    setCaption("");
    text_ = declaration.text;
}

void Edit::focusLeft() {
    if (onExit) onExit();
}

namespace {

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int countCharacters(const std::string& text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return !isContinuationByte(c); }));
}

// Byte offset of character `index` (the end for an index past the last character).
size_t byteOffset(const std::string& text, int index) {
    size_t offset = 0;
    // Counts characters by their lead bytes: in "aé", index 1 is byte 1 and index 2 is the end,
    // byte 3.
    for (int seen = 0; offset < text.size(); ++offset) {
        if (isContinuationByte(text[offset])) continue;
        if (seen++ == index) return offset;
    }
    return text.size();
}

std::string encode(char32_t c) {
    std::string out;
    // Uses one to four bytes depending on the code point's range: U+00E9 becomes C3 A9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The code points of well-formed UTF-8 text.
std::u32string decode(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // The lead byte keeps its low 6 - extra bits. A sequence cut short at the end of the text
        // keeps only the bytes that are present.
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += c;
        i += extra + 1;
    }
    return out;
}

} // namespace

int Edit::length() const {
    return countCharacters(text_);
}

void Edit::setText(const std::string& text) {
    selStart_ = 0;
    selLength_ = 0;
    // The selection is cleared even when the text is unchanged; only a real change notifies the
    // backend and runs onChange.
    if (text_ == text) return;
    text_ = text;
    changed();
    if (onChange) onChange();
}

void Edit::setMasked(bool masked) {
    if (masked_ == masked) return;
    masked_ = masked;
    changed();
}

void Edit::setSelection(int start, int length) {
    int total = this->length();
    // Both ends are clamped into the text: in a 5-character field, setSelection(3, 10) selects
    // from 3 to 5, a length of 2.
    selStart_ = std::clamp(start, 0, total);
    selLength_ = std::clamp(length, 0, total - selStart_);
}

void Edit::selectAll() {
    setSelection(0, length());
}

std::string Edit::selectedText() const {
    size_t from = byteOffset(text_, selStart_);
    return text_.substr(from, byteOffset(text_, selStart_ + selLength_) - from);
}

void Edit::pressKey(char32_t key) {
    if (!enabled()) return;
    if (onKeyPress) onKeyPress(key);
    // The filter runs before the read-only check, so it also sees keys typed into a read-only
    // field.
    if (key == 0 || readOnly_) return;
    // Room is counted after the selection is removed: with a limit of 3, typing over one selected
    // digit of "255" passes, since 3 - 1 < 3.
    if (key == kBackspace)
        deleteBackward();
    else if (maxLength_ == 0 || length() - selLength_ < maxLength_)
        replaceSelection(encode(key));
}

void Edit::typeText(const std::string& text) {
    for (char32_t key : decode(text))
        pressKey(key);
}

void Edit::replaceSelection(const std::string& insert) {
    size_t from = byteOffset(text_, selStart_);
    size_t to = byteOffset(text_, selStart_ + selLength_);
    text_.replace(from, to - from, insert);
    selStart_ += countCharacters(insert);
    selLength_ = 0;
    changed();
    if (onChange) onChange();
}

void Edit::deleteBackward() {
    if (selLength_ == 0) {
        // With no selection, backspace selects the character before the caret and deletes it; at
        // the start of the text it does nothing.
        if (selStart_ == 0) return;
        --selStart_;
        selLength_ = 1;
    }
    replaceSelection({});
}

} // namespace kit
