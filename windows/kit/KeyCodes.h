#pragma once
// Virtual key codes, as forms and controls receive them in keyDown.
namespace kit {

constexpr int kKeyTab = 9;
constexpr int kKeyReturn = 13;
constexpr int kKeyEscape = 27;

// The modifier keys held with a key, as a set of flags.
using ShiftState = unsigned;
constexpr ShiftState kShiftNone = 0;
constexpr ShiftState kShiftShift = 1;
constexpr ShiftState kShiftCtrl = 2;
constexpr ShiftState kShiftAlt = 4;

} // namespace kit
