#pragma once

#include <stddef.h>

// Writes the path the programs really open for an absolute router path: the same path, or the
// path below ROUTER_ROOT when that is set, so that several test runs can live side by side.
// Returns false when the result does not fit.
bool router_path(const char* absolute, char* out, size_t size);
