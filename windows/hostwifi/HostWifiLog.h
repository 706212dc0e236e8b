#pragma once
// Where host Wi-Fi control writes its log lines (the main form's DebugLog adds the prefix).
#include <functional>
#include <string>

namespace hostwifi {

using LogFn = std::function<void(const std::string&)>;

// Waits with the message loop running; tests run it on the kit's virtual clock.
void PumpWait(uint32_t ms);

} // namespace hostwifi
