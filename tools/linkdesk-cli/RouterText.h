#pragma once
// The command line speaks UTF-8; the router's texts are bytes of its Western code page, whose
// 256 characters are the first 256 of Unicode (as the channel decodes guest names off Windows).
#include <string>

// False when the text is not UTF-8 or holds a character the code page lacks.
bool RouterTextFromUtf8(const std::string& utf8, std::string& routerText);
std::string Utf8FromRouterText(const std::string& routerText);
