#pragma once
// The router's address and MAC forms: a.b.c.d held with the first octet in the lowest byte,
// and MACs as six bytes in text order.
#include "channel/DeviceState.h"

#include <cstdint>
#include <string>

namespace channel {

// A text with fewer than three dots gives 0; a part that is not a number counts as 0.
uint32_t AddressFromText(const std::string& dotted);
std::string AddressToText(uint32_t address);
// Four decimal numbers from 0 to 255 joined by dots, and nothing else; false leaves `address`.
bool ReadAddress(const std::string& dotted, uint32_t& address);

// Accepts a text that splits into exactly six colon parts; the parts are joined and read as
// hexadecimal pairs from the left, a pair that is not hexadecimal leaving its byte as it was.
bool ReadMac(const std::string& text, MacAddress& mac);
// "AA:BB:CC:DD:EE:FF"
std::string MacToText(const MacAddress& mac);
bool IsZeroMac(const MacAddress& mac);

} // namespace channel
