/*
 * Checks an IP address and its mask, each given as four text octets, in a fixed order. The IP's
 * fields are checked first, then its first octet's range, then its octet sizes. The mask's fields
 * follow, then the all-ones mask, the two first octets together, and finally the mask's
 * contiguity. Fields are rewritten to decimal as each group is reached. checkAddressFields copies
 * them back into the edit controls, moves the focus and builds the message.
 */
#include "ui/edits/AddressValidation.h"

#include "channel/ReplyItems.h"

namespace ui {

namespace {

constexpr int64_t kLargestOctet = 255;

std::string joined(const Octets& octets) {
    return octets[0] + "." + octets[1] + "." + octets[2] + "." + octets[3];
}

// The index of the first empty field, or -1; an empty field is refused without its text being
// selected.
int firstEmpty(const Octets& octets) {
    for (int i = 0; i < 4; ++i)
        if (octets[i].empty()) return i;
    return -1;
}

int64_t value(const std::string& octet) {
    return channel::ReadNumber(octet, 0);
}

void rewrite(Octets& octets) {
    for (std::string& octet : octets)
        octet = decimalOctet(octet);
}

// A mask octet is a run of ones from the top; an octet after one that is not 255 must be 0.
bool contiguousMask(const Octets& mask) {
    static const int64_t kMaskOctets[] = {255, 254, 252, 248, 240, 224, 192, 128, 0};
    bool full = true;
    for (const std::string& octet : mask) {
        const int64_t v = value(octet);
        bool known = false;
        for (const int64_t allowed : kMaskOctets)
            known = known || v == allowed;
        if (!known || (!full && v != 0)) return false;
        full = v == kLargestOctet;
    }
    return true;
}

int firstAboveOctet(const Octets& octets) {
    for (int i = 0; i < 4; ++i)
        if (value(octets[i]) > kLargestOctet) return i;
    return -1;
}

Octets octetsOf(kit::DottedAddressEdit& group) {
    return {group.field(0).text(), group.field(1).text(), group.field(2).text(),
            group.field(3).text()};
}

void writeBack(kit::DottedAddressEdit& group, const Octets& octets) {
    for (int i = 0; i < 4; ++i)
        if (group.field(i).text() != octets[i]) group.field(i).setText(octets[i]);
}

} // namespace

std::string decimalOctet(const std::string& field) {
    const int64_t v = value(field);
    // A negative reading becomes 0, so the result is never negative.
    return std::to_string(v < 0 ? 0 : v);
}

std::optional<AddressRefusal> validateAddress(Octets& ip, Octets& mask) {
    if (const int empty = firstEmpty(ip); empty >= 0)
        return AddressRefusal{AddressGroup::Ip, empty, false, joined(ip)};
    rewrite(ip);
    const int64_t first = value(ip[0]);
    // The first octet must lie in 1 to 223 and must not be 127.
    if (first > 223 || first == 127 || first < 1)
        return AddressRefusal{AddressGroup::Ip, 0, true, joined(ip)};
    // A field never takes more than 255 when typed, but one set from code might.
    if (const int above = firstAboveOctet(ip); above >= 0)
        return AddressRefusal{AddressGroup::Ip, above, true, joined(ip)};
    if (const int empty = firstEmpty(mask); empty >= 0)
        return AddressRefusal{AddressGroup::Mask, empty, false, joined(mask)};
    rewrite(mask);
    // Compared after the rewrite, so the text matched is in decimal form.
    if (joined(mask) == "255.255.255.255")
        return AddressRefusal{AddressGroup::Mask, 3, true, joined(mask)};
    if ((first & value(mask[0])) == 0) return AddressRefusal{AddressGroup::Ip, 0, true, joined(ip)};
    if (!contiguousMask(mask)) return AddressRefusal{AddressGroup::Mask, 0, true, joined(mask)};
    return std::nullopt;
}

std::string invalidAddressMessage(const std::string& text, const MessageCatalogue& catalogue) {
    return text + " " + catalogue.text(Msg::Mesg2_Error30);
}

std::optional<std::string> checkAddressFields(kit::DottedAddressEdit& ip,
                                              kit::DottedAddressEdit& mask,
                                              const MessageCatalogue& catalogue) {
    Octets ipOctets = octetsOf(ip);
    Octets maskOctets = octetsOf(mask);
    const std::optional<AddressRefusal> refusal = validateAddress(ipOctets, maskOctets);
    // Written back before the refusal is acted on, so the controls show the rewritten text either
    // way; writeBack sets only the fields that differ.
    writeBack(ip, ipOctets);
    writeBack(mask, maskOctets);
    if (!refusal) return std::nullopt;
    kit::Edit& field = (refusal->group == AddressGroup::Ip ? ip : mask).field(refusal->field);
    field.setFocus();
    if (refusal->selectText) field.selectAll();
    return invalidAddressMessage(refusal->text, catalogue);
}

} // namespace ui
