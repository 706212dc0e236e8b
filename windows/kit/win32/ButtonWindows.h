#pragma once
// Push buttons, tick boxes, radio buttons and group boxes: the BUTTON class. Ticks are not
// automatic: a click goes to the model, which decides and is mirrored back.
#include "kit/win32/ControlWindow.h"

namespace kit {

class Button;
class CheckBox;
class GroupBox;
class RadioButton;

namespace win32 {

class ButtonWindow : public ControlWindow {
  public:
    explicit ButtonWindow(Button& button);
    SIZE preferredSize() const override { return SIZE{88, 25}; }
    void command(WORD code) override;

  protected:
    const wchar_t* windowClass() const override { return L"BUTTON"; }
    DWORD style() const override { return BS_PUSHBUTTON | WS_TABSTOP; }
};

class CheckBoxWindow : public ControlWindow {
  public:
    explicit CheckBoxWindow(CheckBox& box);
    SIZE preferredSize() const override { return SIZE{320, 20}; }
    void command(WORD code) override;

  protected:
    const wchar_t* windowClass() const override { return L"BUTTON"; }
    DWORD style() const override { return BS_CHECKBOX | WS_TABSTOP; }
    void applyKind() override;

  private:
    CheckBox& box_;
};

class RadioButtonWindow : public ControlWindow {
  public:
    explicit RadioButtonWindow(RadioButton& button);
    SIZE preferredSize() const override { return SIZE{320, 20}; }
    void command(WORD code) override;

  protected:
    const wchar_t* windowClass() const override { return L"BUTTON"; }
    DWORD style() const override { return BS_RADIOBUTTON | WS_TABSTOP; }
    void applyKind() override;

  private:
    RadioButton& button_;
};

class GroupBoxWindow : public ControlWindow {
  public:
    explicit GroupBoxWindow(GroupBox& box);

  protected:
    const wchar_t* windowClass() const override { return L"BUTTON"; }
    DWORD style() const override { return BS_GROUPBOX; }
    DWORD extendedStyle() const override { return WS_EX_CONTROLPARENT; }
    // The button class leaves a group box's inside unpainted, which its controls sit on.
    bool message(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

} // namespace win32
} // namespace kit
