/*
 * Installs the Win32 backend, builds the probe form around its dialog, hands the form's leftover
 * window messages to its WndProc, and runs the message loop.
 */
#include "ProbeForms.h"
#include "kit/win32/Win32Kit.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    kit::win32::install(instance);
    TFormProbeDialog dialog;
    TFormProbe probe(dialog);
    kit::setMainForm(&probe);
    kit::win32::setMessageHook(
        probe, [&probe](uint32_t message, uintptr_t wParam, intptr_t lParam, intptr_t& result) {
            return probe.WndProc(message, wParam, lParam, result);
        });
    probe.show();
    return kit::run();
}
