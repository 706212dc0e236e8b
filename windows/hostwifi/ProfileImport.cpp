#include "hostwifi/ProfileImport.h"

#include "hostnet/ChooseAdapter.h"
#include "shell/Settings.h"

namespace hostwifi {

namespace {
bool hasUsableWifiAdapter(const hostnet::AdapterLists& lists) {
    using hostnet::AdapterColumn;
    for (int i = 0; i < lists.count(); ++i)
        if (!hostnet::isVirtualWifi(lists.item(AdapterColumn::ComboBoxAdapterDesc, i)) &&
            lists.item(AdapterColumn::ComboBoxAdapterType, i) == "WIRELESS")
            return true;
    return false;
}
} // namespace

void offerProfileImport(const ProfileImportParts& p) {
    p.prepareQuestion();
    p.state.alreadySent = false;
    auto key = p.registry.openKey(platform::RegistryHive::LocalMachine, kSettingsKeyPath,
                                  platform::RegistryAccess::Full);
    if (!key) return;
    p.state.alreadySent = key->readString("AlreadySendWlProfile") == "1";
    if (key->readString("AlertSendWlProfile") == "1") {
        p.state.importRequested = hasUsableWifiAdapter(p.lists) && p.ask();
        if (p.state.importRequested) p.state.alreadySent = false;
    }
    key->writeString("AlertSendWlProfile", "0");
}

} // namespace hostwifi
