#pragma once
// Registry values as the system stores them: a type and raw bytes, strings in UTF-16LE.
// Both the Win32 registry and the fake hold values in this form, so the typed reads and
// writes behave the same on both.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The system's own type numbers; other numbers may show up when enumerating.
enum class RegistryType : uint32_t {
    None = 0,
    String = 1,       // REG_SZ
    ExpandString = 2, // REG_EXPAND_SZ
    Binary = 3,       // REG_BINARY
    Dword = 4,        // REG_DWORD
    MultiString = 7   // REG_MULTI_SZ
};

struct RegistryValue {
    RegistryType type = RegistryType::None;
    std::vector<uint8_t> data;
};

// With the terminating zero counted, as other readers of the value expect.
std::vector<uint8_t> encodeRegistryString(const std::string& text);
// Stops at the first zero; a missing terminator or a stray odd byte is tolerated.
std::u16string decodeRegistryString(const std::vector<uint8_t>& data);

// Each string followed by a zero, then one more zero (an empty list is two zeros).
std::vector<uint8_t> encodeRegistryMultiString(const std::vector<std::string>& strings);
// The list ends at the first empty string, as for the system's own readers.
std::vector<std::string> decodeRegistryMultiString(const std::vector<uint8_t>& data);

std::vector<uint8_t> encodeRegistryDword(uint32_t value);
// Little-endian; data of any size other than 4 bytes is not a DWORD.
std::optional<uint32_t> decodeRegistryDword(const std::vector<uint8_t>& data);

} // namespace platform
