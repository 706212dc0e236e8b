#pragma once
// Which adapter leads to the router: its USB function first, else the computer's own Wi-Fi.
#include "hostnet/AdapterLists.h"

namespace hostnet {

// Sets the lists' selection; -1 when neither the router's USB function nor a real Wi-Fi
// adapter is listed (a wired adapter is never chosen).
void ChooseAdapter(AdapterLists& lists);

// Virtual adapters that share the Wi-Fi hardware but never lead to the router.
bool isVirtualWifi(const std::string& desc);

} // namespace hostnet
