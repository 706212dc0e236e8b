/*
 * Builds the typed reads and writes of a key on its two raw operations, queryValue and setValue.
 * Each read asks for at most the bytes its type can hold, rejects a value of another type and
 * decodes the bytes. Each write encodes the data and stores it with the matching type.
 */
#include "platform/Registry.h"

#include "platform/Utf16.h"

namespace platform {

namespace {

// Room for the longest accepted string and its terminator.
constexpr std::size_t kMaxStringBytes = (kMaxRegistryStringChars + 1) * sizeof(char16_t);

} // namespace

std::optional<std::string> RegistryKey::readString(const std::string& name) {
    // The limit admits the longest accepted string plus its terminator, 261 units or 522 bytes;
    // queryValue returns empty for anything larger.
    auto value = queryValue(name, kMaxStringBytes);
    if (!value) return std::nullopt;
    if (value->type != RegistryType::String && value->type != RegistryType::ExpandString)
        return std::nullopt;
    const std::u16string text = decodeRegistryString(value->data);
    // Checked again after decoding, because a value without a terminator can fit 261 characters in
    // 522 bytes and would otherwise pass.
    if (text.size() > kMaxRegistryStringChars) return std::nullopt;
    return utf16ToUtf8(text);
}

bool RegistryKey::writeString(const std::string& name, const std::string& text) {
    return setValue(name, {RegistryType::String, encodeRegistryString(text)});
}

std::optional<uint32_t> RegistryKey::readDword(const std::string& name) {
    // Exactly four bytes: queryValue refuses a larger value and decodeRegistryDword refuses a
    // smaller one.
    auto value = queryValue(name, sizeof(uint32_t));
    if (!value || value->type != RegistryType::Dword) return std::nullopt;
    return decodeRegistryDword(value->data);
}

bool RegistryKey::writeDword(const std::string& name, uint32_t value) {
    return setValue(name, {RegistryType::Dword, encodeRegistryDword(value)});
}

std::optional<std::vector<std::string>> RegistryKey::readMultiString(const std::string& name) {
    auto value = queryValue(name, kUnlimitedRegistryBytes);
    if (!value || value->type != RegistryType::MultiString) return std::nullopt;
    return decodeRegistryMultiString(value->data);
}

bool RegistryKey::writeMultiString(const std::string& name,
                                   const std::vector<std::string>& strings) {
    return setValue(name, {RegistryType::MultiString, encodeRegistryMultiString(strings)});
}

std::optional<std::vector<uint8_t>> RegistryKey::readBinary(const std::string& name,
                                                            std::size_t maxBytes) {
    auto value = queryValue(name, maxBytes);
    if (!value || value->type != RegistryType::Binary) return std::nullopt;
    // The data is moved out of the local value rather than copied.
    return std::move(value->data);
}

bool RegistryKey::writeBinary(const std::string& name, const std::vector<uint8_t>& data) {
    return setValue(name, {RegistryType::Binary, data});
}

} // namespace platform
