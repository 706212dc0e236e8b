#pragma once
// A modal system message box; returns the button pressed. The backend shows it (the headless
// backend records it and answers as scripted).
#include "kit/ModalResult.h"

#include <string>

namespace kit {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };

struct MessageKind {
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
};

ModalResult messageBox(const std::string& text, const std::string& caption, MessageKind kind = {});

} // namespace kit
