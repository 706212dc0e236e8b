#pragma once
// A one-line text field. Text is UTF-8; lengths and the selection count characters (code
// points). Typing goes through onKeyPress (set the key to 0 to swallow it), then the read-only
// and maximum-length rules, and replaces the selection. onChange runs whenever the text
// changes, typed or set from code; onExit when the focus leaves the field.
#include "kit/Control.h"

#include <functional>
#include <string>

namespace kit {

class Edit : public Control {
  public:
    // Typed characters a key filter tells apart.
    static constexpr char32_t kBackspace = 8;
    static constexpr char32_t kTab = 9;

    using Control::Control;
    // Declared: the declaration's text is the field's initial text.
    Edit(Form& form, const Declaration& declaration);

    const std::string& text() const { return text_; }
    // Code may set any text: the maximum length limits typing only. Clears the selection.
    void setText(const std::string& text);
    int length() const;

    // 0: no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int maxLength) { maxLength_ = maxLength; }
    // A masked field shows every character as a bullet; the text stays readable to code.
    bool masked() const { return masked_; }
    void setMasked(bool masked);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelection(int start, int length);
    void selectAll();
    std::string selectedText() const;

    // User entry points: one key (a character, or kBackspace), or each character of `text`.
    virtual void pressKey(char32_t key);
    void typeText(const std::string& text);

    void focusLeft() override;

    std::function<void(char32_t& key)> onKeyPress;
    std::function<void()> onChange;
    // The focus moved from the field to another control of its form (the user's Tab or click,
    // or code).
    std::function<void()> onExit;

  private:
    void replaceSelection(const std::string& insert);
    void deleteBackward();

    std::string text_;
    int maxLength_ = 0;
    bool masked_ = false;
    bool readOnly_ = false;
    int selStart_ = 0;
    int selLength_ = 0;
};

} // namespace kit
