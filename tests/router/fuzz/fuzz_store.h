#pragma once

#include <string>

// A folder of its own for the whole fuzzing run (in /dev/shm when it can be), holding the store
// (NVRAM_FILE) and any other file a target writes; removed at exit.
const std::string& fuzz_folder();
