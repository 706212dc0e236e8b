#pragma once
// Where the key table's texts go: the message catalogue and the controls' texts.
#include "ui/texts/ControlTexts.h"
#include "ui/texts/KeyTable.h"
#include "ui/texts/MessageCatalogue.h"

#include <string>
#include <utility>
#include <vector>

namespace ui {

// Captions that start-up sets although no key carries them.
const std::vector<std::pair<TextTarget, std::string>>& startupCaptions();

struct TextSinks {
    MessageCatalogue& catalogue;
    ControlTexts& controls;

    // Every key's targets get their English text, and the captions that start-up changes
    // from the window definitions get theirs.
    void setEnglish() const;
    void apply(const TextKey& key, const std::string& text) const;
};

} // namespace ui
