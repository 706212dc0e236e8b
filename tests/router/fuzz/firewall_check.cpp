// The firewall double of the fuzz targets: a rule may only ever name a well-formed MAC.
#include "firewall.h"
#include "mac_text.h"

#include <stdlib.h>

void firewall_mark(const char* mac) {
    if (!mac_text_valid(mac)) abort();
}

void firewall_unmark(const char* mac) {
    if (!mac_text_valid(mac)) abort();
}
