#pragma once
// Virtual key codes, as forms and controls receive them in keyDown.
namespace kit {

constexpr int kKeyReturn = 13;
constexpr int kKeyEscape = 27;

} // namespace kit
