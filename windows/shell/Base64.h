#pragma once
#include <string>

// Standard base64 with "=" padding. With line breaks, CR LF follows every 76th output
// character (never after the last group unless it ends exactly there).
std::string Base64Encode(const std::string& bytes, bool lineBreaks);
