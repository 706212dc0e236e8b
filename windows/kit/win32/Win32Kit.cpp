/*
 * Free functions that forward each call to the single Win32Backend object, built on first use.
 */
#include "kit/win32/Win32Kit.h"

#include "kit/win32/Win32Backend.h"

namespace kit {
namespace win32 {

void install(HINSTANCE instance) {
    Win32Backend::get().install(instance);
}

void setMessageHook(Form& form, MessageHook hook) {
    Win32Backend::get().setMessageHook(form, std::move(hook));
}

void setIconSource(IconSource source) {
    Win32Backend::get().setIconSource(std::move(source));
}

} // namespace win32
} // namespace kit
