#pragma once
// Reading one language's section of the language file.
#include "ui/texts/KeyTable.h"

#include <functional>
#include <string>

namespace ui {

using ApplyText = std::function<void(const TextKey& key, const std::string& value)>;

// Hands every line of the section that starts with a key (with its "=") to `apply`, with the
// value after the key. The section runs from the line starting with `tag` to the next line
// starting with it, or to the end of the file. False when the file cannot be read or has no
// such section.
bool loadSection(const std::string& path, const std::string& tag, const ApplyText& apply);

// A value as read: its line end removed and every backslash-n made a line break.
std::string languageValue(const std::string& rest);

} // namespace ui
