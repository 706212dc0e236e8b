/*
 * Native BUTTON windows for the button-like models. Each forwards BN_CLICKED to its model's click.
 * Tick boxes and radio buttons push the model's checked state back through BM_SETCHECK in
 * applyKind. Their styles are not the automatic kinds, so the native check changes only when apply
 * runs after the model has decided.
 */
#include "kit/win32/ButtonWindows.h"

#include "kit/Button.h"
#include "kit/CheckBox.h"
#include "kit/GroupBox.h"
#include "kit/RadioButton.h"

namespace kit {
namespace win32 {

ButtonWindow::ButtonWindow(Button& button) : ControlWindow(button) {}

void ButtonWindow::command(WORD code) {
    if (code == BN_CLICKED) control().click();
}

CheckBoxWindow::CheckBoxWindow(CheckBox& box) : ControlWindow(box), box_(box) {}

void CheckBoxWindow::command(WORD code) {
    if (code == BN_CLICKED) box_.click();
}

void CheckBoxWindow::applyKind() {
    // The native tick only ever copies the model; clicking alone does not change it.
    SendMessageW(handle(), BM_SETCHECK, box_.checked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

RadioButtonWindow::RadioButtonWindow(RadioButton& button)
    : ControlWindow(button), button_(button) {}

void RadioButtonWindow::command(WORD code) {
    if (code == BN_CLICKED) button_.click();
}

void RadioButtonWindow::applyKind() {
    SendMessageW(handle(), BM_SETCHECK, button_.checked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

GroupBoxWindow::GroupBoxWindow(GroupBox& box) : ControlWindow(box) {}

bool GroupBoxWindow::message(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_ERASEBKGND) return false;
    RECT inside;
    GetClientRect(handle(), &inside);
    // Paints the whole client area with the button face colour and reports the background as
    // erased; returning true keeps the original procedure from running.
    FillRect(reinterpret_cast<HDC>(wParam), &inside, GetSysColorBrush(COLOR_BTNFACE));
    result = TRUE;
    return true;
}

} // namespace win32
} // namespace kit
