#include "probe_output.h"

#include <stdio.h>
#include <string.h>

namespace {
constexpr size_t kLineSize = 128;
}

bool read_last_line(const char* path, char* line, size_t size) {
    FILE* file = fopen(path, "re");
    if (!file) return false;
    char chunk[kLineSize];
    line[0] = '\0';
    while (fgets(chunk, sizeof chunk, file))
        snprintf(line, size, "%s", chunk);
    fclose(file);
    return true;
}

bool wget_reached_server(const char* last_line) {
    return strstr(last_line, "server returned") != nullptr;
}

ArpingResult arping_result(const char* last_line) {
    char text[kLineSize];
    snprintf(text, sizeof text, "%s", last_line);
    char* bracket = strchr(text, '(');
    if (bracket) *bracket = '\0';
    char word[32], unit[32];
    int count = 0;
    if (sscanf(text, "%31s %d %31s", word, &count, unit) < 2 || strcmp(word, "Received") != 0)
        return kArpingUnknown;
    return count > 0 ? kArpingAnswered : kArpingSilent;
}

void format_ipv4(uint32_t address, char text[20]) {
    snprintf(text, 20, "%u.%u.%u.%u", (address >> 24) & 0xFF, (address >> 16) & 0xFF,
             (address >> 8) & 0xFF, address & 0xFF);
}
