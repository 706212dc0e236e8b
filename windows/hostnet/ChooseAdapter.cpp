/*
 * Picks the adapter for the router in two passes. A device name matching the router's hardware id
 * wins wherever it is listed. Only when there is none is the first wireless adapter that is not
 * virtual Wi-Fi taken.
 */
#include "hostnet/ChooseAdapter.h"

#include "hostnet/TextCase.h"

namespace hostnet {

bool isVirtualWifi(const std::string& desc) {
    static const std::string wifiDirect = "Microsoft Wi-Fi Direct";
    // Any description starting with the Wi-Fi Direct text counts. A shorter description is
    // compared whole, so it never matches.
    return equalsIgnoringCase(desc.substr(0, wifiDirect.size()), wifiDirect) ||
           equalsIgnoringCase(desc, "Microsoft Virtual WiFi Miniport Adapter");
}

void ChooseAdapter(AdapterLists& lists) {
    lists.select(-1);
    for (int i = 0; i < lists.count(); ++i) {
        if (isRouterHardwareId(lists.item(AdapterColumn::ComboBoxAdapterDevice, i))) {
            lists.select(i);
            return;
        }
    }
    for (int i = 0; i < lists.count(); ++i) {
        if (isVirtualWifi(lists.item(AdapterColumn::ComboBoxAdapterDesc, i))) continue;
        if (lists.item(AdapterColumn::ComboBoxAdapterType, i) == "WIRELESS") {
            lists.select(i);
            return;
        }
    }
}

} // namespace hostnet
