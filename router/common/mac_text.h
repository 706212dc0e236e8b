#pragma once

// A MAC address as text is exactly six pairs of hexadecimal digits joined by ":".
bool mac_text_to_bytes(const char* text, unsigned char bytes[6]);
bool mac_text_valid(const char* text);
