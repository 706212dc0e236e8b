/*
 * Reads the text left by wget and arping, turns it into verdicts, and formats addresses as dotted
 * text. Both verdicts are judged only on the last line of the output.
 */
#include "probe_output.h"

#include <ctype.h>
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
    // Each chunk overwrites line, so a line longer than 127 bytes leaves only its last piece, and
    // an empty file leaves line empty.
    while (fgets(chunk, sizeof chunk, file))
        snprintf(line, size, "%s", chunk);
    fclose(file);
    return true;
}

bool wget_reached_server(const char* last_line) {
    return strstr(last_line, "server returned") != nullptr;
}

namespace {
const char* skip_blanks(const char* text) {
    while (isspace(static_cast<unsigned char>(*text)))
        ++text;
    return text;
}
} // namespace

// The first word, then a number, read by hand: a scanf would add the whole scanning machinery
// (floating point included) to the program.
ArpingResult arping_result(const char* last_line) {
    const char* text = skip_blanks(last_line);
    static const char kReceived[] = "Received";
    if (strncmp(text, kReceived, sizeof kReceived - 1) != 0) return kArpingUnknown;
    text += sizeof kReceived - 1;
    if (!isspace(static_cast<unsigned char>(*text))) return kArpingUnknown;
    text = skip_blanks(text);
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    if (!isdigit(static_cast<unsigned char>(*text))) return kArpingUnknown;
    bool any = false;
    for (; isdigit(static_cast<unsigned char>(*text)); ++text)
        any = any || *text != '0';
    // Example: "Received 2 response(s)" is answered, while "Received 0 response(s)" or a negative
    // count is silent.
    return any && !negative ? kArpingAnswered : kArpingSilent;
}

void format_ipv4(uint32_t address, char text[20]) {
    snprintf(text, 20, "%u.%u.%u.%u", (address >> 24) & 0xFF, (address >> 16) & 0xFF,
             (address >> 8) & 0xFF, address & 0xFF);
}
