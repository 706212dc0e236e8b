#pragma once
// What the debug log shows of a key: never the key itself.
#include <string>

namespace hostwifi {

// "********" for any key, empty for none.
std::string maskedKey(const std::string& key);
// The document with the content of every keyMaterial and wp:networkKey element masked.
std::string maskedProfileDocument(const std::string& xml);

} // namespace hostwifi
