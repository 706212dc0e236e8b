#pragma once
// Virtual key codes the notices react to.
namespace ui {

constexpr int kKeyEscape = 27;

} // namespace ui
