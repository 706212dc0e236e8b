#pragma once

#include <stddef.h>

// The store file: NVRAM_FILE as given, else /tmp/nvram.txt (below ROUTER_ROOT when set).
bool nvram_file_path(char* out, size_t size);
