#pragma once
// Finds the utility's windows from outside: top-level windows by window class (the form's class
// name) and controls inside them by the name they carry.
#include <windows.h>

#include <string>
#include <vector>

// A visible top-level window of the class, else a hidden one, else null. "Class#N" names the
// N-th top-level window of the class (from 1, in window order), visible or not.
HWND findForm(const std::wstring& className);
// The control named `name` anywhere inside `form`, or null.
HWND findControl(HWND form, const std::wstring& name);
// Every named window inside `form`, in window order.
std::vector<HWND> namedControls(HWND form);
std::wstring windowClassOf(HWND window);
std::wstring textOf(HWND window);
