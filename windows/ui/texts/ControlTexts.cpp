/*
 * Keeps the latest text for each form, control and kind, together with the setters bound there.
 * set stores the text first and then calls every setter in bind order. bind hands a new setter the
 * stored text, if there is one, before keeping it.
 */
#include "ui/texts/ControlTexts.h"

namespace ui {

void ControlTexts::set(const TextTarget& target, const std::string& text) {
    // The views are copied into strings, so the stored key does not depend on the caller's
    // buffers.
    const Slot slot{target.form, target.control, target.kind};
    texts_[slot] = text;
    const auto bound = setters_.find(slot);
    if (bound == setters_.end()) return;
    for (const auto& setter : bound->second)
        setter(text);
}

std::optional<std::string> ControlTexts::text(std::string_view form, std::string_view control,
                                              TargetKind kind) const {
    const auto found = texts_.find(Slot{form, control, kind});
    if (found == texts_.end()) return std::nullopt;
    return found->second;
}

void ControlTexts::bind(std::string_view form, std::string_view control, TargetKind kind,
                        Setter setter) {
    const Slot slot{form, control, kind};
    const auto current = texts_.find(slot);
    if (current != texts_.end()) setter(current->second);
    setters_[slot].push_back(std::move(setter));
}

} // namespace ui
