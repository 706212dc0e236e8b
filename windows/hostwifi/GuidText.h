#pragma once
// Interface GUIDs as adapter names write them: "{%08X-%04X-%04X-%02X%02X-%02X...}".
#include "platform/wifi/NativeWifi.h"

#include <string>

namespace hostwifi {

std::string guidText(const platform::WlanGuid& guid);
// False for anything but the braced form with 32 hex digits (either case).
bool parseGuid(const std::string& text, platform::WlanGuid& guid);

} // namespace hostwifi
