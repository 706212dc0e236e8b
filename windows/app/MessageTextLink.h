#pragma once
// The utility's side of a message built from catalogue entries and data.
#include <string>

class Pathwise;

namespace message_text {
// In the message dialog, modally, with the picture of `kind`.
void show(Pathwise& app, const std::string& text, int kind);
} // namespace message_text
