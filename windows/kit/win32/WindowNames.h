#pragma once
// Every window of the utility carries its model name (the control's name, or the form's class
// name on a top-level window) as a global atom in a window property, so that tests in another
// process find controls by name rather than by position or caption.
#include <windows.h>

#include <string>

namespace kit {
namespace win32 {

constexpr wchar_t kNameProperty[] = L"PathwiseName";

void attachName(HWND window, const std::wstring& name);
void detachName(HWND window);
// Empty for a window without a name.
std::wstring nameOf(HWND window);

} // namespace win32
} // namespace kit
