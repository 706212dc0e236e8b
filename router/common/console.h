#pragma once

// Error lines go to the router's console, or to standard error when it cannot be opened.
void console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
