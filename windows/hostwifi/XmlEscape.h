#pragma once
// The XML entity escaping both profile documents use, and its reverse for the profiles read
// back from Windows. Each is a single pass, so nothing is escaped or unescaped twice.
#include <string>

namespace hostwifi {

// "&", "'", double quote, "<" and ">" become "&amp;", "&apos;", "&quot;", "&lt;" and "&gt;".
std::string XmlEscape(const std::string& text);
// Those five entities become their characters again; any other "&" stays as it is.
std::string XmlUnescape(const std::string& text);

} // namespace hostwifi
