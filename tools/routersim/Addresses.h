#pragma once
// MAC and IPv4 address texts as the router writes and accepts them.
#include <string>

namespace routersim {

// "aa:bb:cc:dd:ee:ff" in either case -> "AA:BB:CC:DD:EE:FF"; empty when the text is no MAC.
std::string canonicalMac(const std::string& text);

bool isZeroMac(const std::string& canonical);

// Four decimal parts 0-255 joined by dots.
bool isDottedQuad(const std::string& text);

} // namespace routersim
