#pragma once
// Reads the cells of a list view in another process (the texts live in that process's memory).
#include <windows.h>

#include <string>
#include <vector>

// Rows of cells; empty when the list cannot be read.
std::vector<std::vector<std::wstring>> readListView(HWND list);
