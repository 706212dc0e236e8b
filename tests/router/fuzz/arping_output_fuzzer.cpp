// arping output files as ipprobe reads them: the last 128-byte line decides, and only a
// "Received N" line with N above 0 counts as an answer.
#include "fuzz_store.h"
#include "probe_output.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzz_folder() + "/ipprobe.txt";
    FILE* file = fopen(path.c_str(), "we");
    if (!file || fwrite(data, 1, size, file) != size || fclose(file) != 0) abort();
    char line[128];
    if (!read_last_line(path.c_str(), line, sizeof line)) abort();
    ArpingResult result = arping_result(line);
    const char* word = line + strspn(line, " \t\n\v\f\r");
    if (result != kArpingUnknown && strncmp(word, "Received", 8) != 0) abort();
    return 0;
}
