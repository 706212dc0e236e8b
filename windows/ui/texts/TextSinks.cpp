/*
 * Routes texts to two places: catalogue targets go to the message catalogue entry that their
 * control name finds, and every other target goes to the control texts. setEnglish gives each key
 * its English text, then sets the fixed start-up captions, some of which are empty.
 */
#include "ui/texts/TextSinks.h"

#include <vector>

namespace ui {

const std::vector<std::pair<TextTarget, std::string>>& startupCaptions() {
    static const std::vector<std::pair<TextTarget, std::string>> captions = {
        {{"TFormSiteSurvey", "LabSiteSurveyMsg2", TargetKind::Caption}, ""},
        {{"TFormSiteSurvey", "LabOperationModeMsgSurvey", TargetKind::Caption},
         "If you are in a hotel and try to share wi-fi signal of QX-410ZKP, please go to "
         "administration page and change to router mode."},
        {{"TFormAdvanced", "LabGuestSSIDAdvancedMsg", TargetKind::Caption}, ""},
    };
    return captions;
}

void TextSinks::setEnglish() const {
    for (const auto& key : textKeys())
        apply(key, std::string(key.english));
    // Runs after the key loop, so a caption shared with a key is set last.
    for (const auto& [target, text] : startupCaptions())
        controls.set(target, text);
}

void TextSinks::apply(const TextKey& key, const std::string& text) const {
    for (const auto& target : key.targets) {
        if (target.kind != TargetKind::Catalogue) {
            controls.set(target, text);
            continue;
        }
        // A control name that the catalogue cannot find skips the target silently.
        if (const auto entry = MessageCatalogue::find(std::string(target.control)))
            catalogue.set(*entry, text);
    }
}

} // namespace ui
