#pragma once
// A window built in a test holds no English of its own: the key table gives it, as start-up
// does. Tests that read texts bind it first.
#include "kit/Form.h"
#include "ui/texts/ControlTexts.h"
#include "ui/texts/FormTexts.h"
#include "ui/texts/MessageCatalogue.h"
#include "ui/texts/TextSinks.h"

inline void bindEnglish(kit::Form& form) {
    ui::MessageCatalogue catalogue;
    ui::ControlTexts texts;
    ui::TextSinks{catalogue, texts}.setEnglish();
    ui::bindFormTexts(texts, form);
}
