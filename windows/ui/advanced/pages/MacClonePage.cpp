/*
 * Checks and sends the MAC address the router clones. In manual mode, the typed text must pass
 * macRefusal before parseMac turns it into bytes. In automatic mode, computerAddresses collects
 * the parsed addresses of this computer's first adapters, skipping the one that reaches the
 * router. Either way, one sendCommand_MACClone set runs between showApplyProgress and
 * closeProgress, and its result is reported unless the channel was cancelled. ready_ keeps the
 * radio handler from acting before fill has shown the router's values.
 */
#include "ui/advanced/pages/MacClonePage.h"

#include "channel/Address.h"
#include "ui/edits/SsidKeyFilter.h"
#include "ui/notices/Mesg2.h"

namespace ui {

namespace {
// At most this many entries of the adapter list are looked at, the router's own adapter counted
// among them.
constexpr int kAdaptersLooked = 5;

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Always returns at least one part. An empty text gives one empty part, and "a::b" gives three
// parts with an empty middle one, which parseMac refuses.
std::vector<std::string> splitAtColons(const std::string& text) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == ':')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}
} // namespace

std::optional<channel::MacAddress> parseMac(const std::string& text) {
    const std::vector<std::string> parts = splitAtColons(text);
    if (parts.size() != 6) return std::nullopt;
    channel::MacAddress mac{};
    for (size_t i = 0; i < 6; ++i) {
        const std::string& part = parts[i];
        // Each part is one or two hex digits, so "0:1A:2:3b:4:5" is accepted and gives 00 1A 02 3B
        // 04 05.
        if (part.empty() || part.size() > 2 || !isHex(part[0]) ||
            (part.size() == 2 && !isHex(part[1])))
            return std::nullopt;
        // std::stoul cannot throw here: the part holds one or two hex digits, at most 0xFF.
        mac[i] = static_cast<uint8_t>(std::stoul(part, nullptr, 16));
    }
    return mac;
}

std::optional<Msg> macRefusal(const std::string& text) {
    // The checks run in order: length and blanks first, so a short text always gets Error5 even
    // when it also holds non-hex characters.
    if (text.size() != 17 || text.find_first_of(" _") != std::string::npos)
        return Msg::Mesg2_Error5;
    for (size_t i = 0; i < text.size(); ++i) {
        // Positions 2, 5, 8, 11 and 14 must be ":" and every other position a hex digit, so
        // "00:1A:2B:3C:4D:5E" passes.
        const bool separator = i % 3 == 2;
        if (separator ? text[i] != ':' : !isHex(text[i])) return Msg::Mesg2_Error33;
    }
    // The second digit's low bits mark group and locally administered addresses.
    const char second = static_cast<char>(std::toupper(static_cast<unsigned char>(text[1])));
    // "02:…" is refused, while "00:…", "0C:…" and "4a:…" pass.
    if (second != '0' && second != '4' && second != '8' && second != 'C') return Msg::Mesg2_Error33;
    return std::nullopt;
}

MacClonePage::MacClonePage(kit::TabSheet& sheet, channel::Channel& channel, AdvancedPageHost& host,
                           ComputerAdapters& adapters)
    : sheet_(sheet), channel_(channel), host_(host), adapters_(adapters) {
    btnMacCloneCancel.hide();
    EdtMacAddress.setEnabled(false);
    RBMacAuto.onClick = [this] { RBMacAutoClick(); };
    // Both radio buttons share one handler, which reads RBMacManu's state rather than which button
    // was clicked.
    RBMacManu.onClick = [this] { RBMacAutoClick(); };
    EdtMacAddress.onKeyPress = [this](char32_t& key) { EdtMacAddressKeyPress(key); };
    btnMacClone.onClick = [this] { btnMacCloneClick(); };
}

void MacClonePage::fill(const std::optional<channel::MacClone>& clone) {
    // With no reply or with automac_enabled equal to 1, the page shows automatic. Any other value
    // shows manual with the first stored address.
    if (clone && clone->automac_enabled != 1) {
        RBMacManu.setChecked(true);
        EdtMacAddress.setEnabled(true);
        EdtMacAddress.setText(channel::MacToText(clone->macs[0]));
    } else {
        RBMacAuto.setChecked(true);
        EdtMacAddress.setEnabled(false);
    }
    // From here on RBMacAutoClick acts; windowClosed clears the flag again.
    ready_ = true;
}

void MacClonePage::chooseAutomatic() {
    RBMacAuto.setChecked(true);
    RBMacAutoClick();
    // When ready_ is false, the handler does nothing and the field keeps its enabled state; only
    // the text is emptied.
    EdtMacAddress.setText("");
}

void MacClonePage::RBMacAutoClick() {
    if (!ready_) return;
    const bool manual = RBMacManu.checked();
    EdtMacAddress.setEnabled(manual);
    // Focus moves only while this sheet is active, so a change made from the tray does not pull
    // focus to a hidden page.
    if (manual && sheet_.active()) {
        EdtMacAddress.setFocus();
        EdtMacAddress.setSelection(0, 0);
    }
}

void MacClonePage::EdtMacAddressKeyPress(char32_t& key) {
    // Tab is swallowed (set to 0) and the focus is moved by hand.
    if (key == kit::Edit::kTab) {
        key = 0;
        focusNextField(EdtMacAddress);
        return;
    }
    // The key < 128 test keeps the narrowing cast from turning a wide character into something
    // that looks like a hex digit. Every other key is swallowed.
    const bool taken = key == kit::Edit::kBackspace || key == U'.' || key == U':' ||
                       (key < 128 && isHex(static_cast<char>(key)));
    if (!taken) key = 0;
}

void MacClonePage::refuse(Msg entry) {
    host_.showMessage(entry, kMessageError);
    EdtMacAddress.setFocus();
    EdtMacAddress.setSelection(0, 0);
}

channel::MacClone MacClonePage::computerAddresses() const {
    const std::vector<std::string> macs = adapters_.adapterMacs();
    const int router = adapters_.routerAdapterIndex();
    std::vector<channel::MacAddress> taken;
    // Stops at five entries or at the end of the list. A router index of -1 excludes no adapter.
    for (int i = 0; i < kAdaptersLooked && i < static_cast<int>(macs.size()); ++i) {
        // An adapter without a hardware address (a tunnel, say) has nothing to clone.
        const std::optional<channel::MacAddress> mac = parseMac(macs[static_cast<size_t>(i)]);
        if (i != router && mac) taken.push_back(*mac);
    }
    channel::MacClone clone;
    clone.automac_enabled = 1;
    // Addresses beyond kMacSlots are dropped, and unused slots keep their default value.
    for (size_t i = 0; i < taken.size() && i < channel::kMacSlots; ++i)
        clone.macs[i] = taken[i];
    return clone;
}

void MacClonePage::btnMacCloneClick() {
    channel::MacClone clone;
    if (RBMacManu.checked()) {
        const std::string typed = EdtMacAddress.text();
        if (const std::optional<Msg> refusal = macRefusal(typed)) return refuse(*refusal);
        // parseMac cannot fail here: text that passes macRefusal has six two-digit hex parts.
        clone.macs[0] = *parseMac(typed);
    } else {
        clone = computerAddresses();
    }
    host_.log("MACCloneClick");
    host_.showApplyProgress();
    const bool saved = channel_.sendCommand_MACClone(channel::kDirectionSet, clone);
    host_.closeProgress();
    // A failed send that was cancelled shows no message; a failure without a cancel shows Fail2.
    if (!saved && channel_.cancelled()) return;
    host_.showMessage(saved ? Msg::Mesg2_Success2 : Msg::Mesg2_Fail2,
                      saved ? kMessageInformation : kMessageError);
}

} // namespace ui
