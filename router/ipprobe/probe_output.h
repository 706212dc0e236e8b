#pragma once

#include <stddef.h>
#include <stdint.h>

// Reads a tool's output file in 128-byte lines and keeps the last one. False when the file
// cannot be opened.
bool read_last_line(const char* path, char* line, size_t size);

// wget reached a web server when it reports an answer: "... server returned error ...".
bool wget_reached_server(const char* last_line);

enum ArpingResult { kArpingAnswered, kArpingSilent, kArpingUnknown };
// "Received N response(s)" from iputils' or BusyBox's arping; anything else means arping did
// not get to probe at all.
ArpingResult arping_result(const char* last_line);

// An address held with its first octet in the most significant byte, as dotted text.
void format_ipv4(uint32_t address, char text[20]);
