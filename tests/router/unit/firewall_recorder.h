#pragma once

#include <string>
#include <vector>

// The firewall double: every mark and unmark, as "mark MAC" or "unmark MAC", in order.
std::vector<std::string>& firewall_calls();
