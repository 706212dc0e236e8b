/*
 * Supplies the key handling shared by the network-name fields: a key filter, Tab moving the focus,
 * and the checks a typed name must pass before it is sent.
 */
#include "ui/edits/SsidKeyFilter.h"

#include "kit/Button.h"
#include "kit/ComboBox.h"
#include "kit/Form.h"

#include <algorithm>

namespace ui {

namespace {
constexpr char32_t kDelete = 127;

bool takesFocus(kit::Control* control) {
    const bool field = dynamic_cast<kit::Edit*>(control) || dynamic_cast<kit::ComboBox*>(control) ||
                       dynamic_cast<kit::Button*>(control);
    // Only edits, combo boxes and buttons count, and only while they are showing and enabled.
    return field && control->showing() && control->enabled();
}
} // namespace

void focusNextField(kit::Control& from) {
    const std::vector<kit::Control*>& controls = from.form().controls();
    auto at = std::find(controls.begin(), controls.end(), &from);
    if (at == controls.end()) return;
    // The search goes forward from the field in the form's control order and does not wrap; with
    // no candidate after it, the focus stays put.
    const auto next = std::find_if(at + 1, controls.end(), takesFocus);
    if (next != controls.end()) (*next)->setFocus();
}

void filterSsidKey(kit::Edit& field, char32_t& key) {
    if (key == kit::Edit::kTab) {
        key = 0;
        focusNextField(field);
        return;
    }
    // Enter, like every other key below space, is cleared. So is DEL (127).
    const bool taken =
        key == kit::Edit::kBackspace || key == U'.' || (key >= U' ' && key != kDelete);
    if (!taken) key = 0;
}

std::optional<Msg> ssidRefusal(const std::string& name, Msg blankMessage) {
    // The non-ASCII check comes first, so a name that has such a character is refused for that
    // even if another rule also applies.
    if (std::any_of(name.begin(), name.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return Msg::Mesg2_Error34;
    if (name.empty()) return blankMessage;
    return std::nullopt;
}

} // namespace ui
