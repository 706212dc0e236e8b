#pragma once

// Printed on standard output only while the store has the key mr_debug (any value).
void debug_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
