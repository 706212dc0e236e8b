/*
 * Decides whether to ask about copying this computer's saved profiles into the router, and records
 * the outcome in the shared import state for the main form. The settings value AlertSendWlProfile
 * gates the question. That value is then written back as "0", whether or not the user was asked.
 */
#include "hostwifi/ProfileImport.h"

#include "hostnet/ChooseAdapter.h"
#include "platform/RegistryWrite.h"
#include "shell/Settings.h"

namespace hostwifi {

namespace {
constexpr char kAlert[] = "AlertSendWlProfile";

// Only an adapter that is both not virtual and typed "WIRELESS" counts. An empty list gives false,
// so the user is never asked.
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
                                  platform::RegistryAccess::Write);
    if (!key) {
        platform::logRefusedWrite(p.log, platform::RegistryHive::LocalMachine, kAlert);
        return;
    }
    p.state.alreadySent = key->readString("AlreadySendWlProfile") == "1";
    if (key->readString(kAlert) == "1") {
        // Because of short-circuiting, ask() is not called when no usable adapter is listed.
        p.state.importRequested = hasUsableWifiAdapter(p.lists) && p.ask();
        // A Yes clears an earlier "already sent" flag so the profiles go to the router again.
        if (p.state.importRequested) p.state.alreadySent = false;
    }
    if (!key->writeString(kAlert, "0"))
        platform::logRefusedWrite(p.log, platform::RegistryHive::LocalMachine, kAlert);
}

} // namespace hostwifi
