#pragma once
// The check of a typed WAN address and its subnet mask, shared by the Ethernet WAN page and the
// PPPoE dialog. Each refusal names the group's text (its four fields joined with ".") in the
// message "<text> is not a valid IP address!".
#include "kit/DottedAddressEdit.h"
#include "ui/texts/MessageCatalogue.h"

#include <array>
#include <optional>
#include <string>

namespace ui {

using Octets = std::array<std::string, 4>;

enum class AddressGroup { Ip, Mask };

struct AddressRefusal {
    AddressGroup group; // whose text the message names and which takes the focus
    int field;          // 0 to 3
    bool selectText;
    std::string text;
};

// Rewrites the fields of each group as decimal numbers as the checks reach them (an unreadable
// field becomes "0") and stops at the first refusal.
std::optional<AddressRefusal> validateAddress(Octets& ip, Octets& mask);

// "<text> is not a valid IP address!" in the catalogue's language.
std::string invalidAddressMessage(const std::string& text, const MessageCatalogue& catalogue);

// The field's decimal value, "0" when it does not read as a number.
std::string decimalOctet(const std::string& field);

// Runs the check on two groups of octet fields: writes the rewritten fields back and, on a
// refusal, gives the focus as it says and returns the message.
std::optional<std::string> checkAddressFields(kit::DottedAddressEdit& ip,
                                              kit::DottedAddressEdit& mask,
                                              const MessageCatalogue& catalogue);

} // namespace ui
