/*
 * Checks whether the router on USB carries a newer utility than the one installed and, if so,
 * offers an upgrade. Each CheckVersion run first removes an Upgrade entry left by an earlier run.
 * It then reads the installed version from the settings key under the local machine hive and asks
 * the host for the router's version. Only a newer router version adds the entry back before Exit,
 * closes the progress notice and asks the question. The entry is found again later by its
 * translated caption.
 */
#include "shell/VersionCheck.h"

#include "shell/DebugLog.h"
#include "shell/Settings.h"
#include "shell/UtilityVersion.h"

#include <memory>

namespace {
constexpr char kExitEntryName[] = "MenuExit";
} // namespace

kit::MenuItem* UtilityVersionCheck::upgradeEntry() const {
    return p_.trayMenu.items().findByCaption(p_.catalogue.text(ui::Msg::MenuUpgrateUtility));
}

void UtilityVersionCheck::addUpgradeEntry() {
    if (upgradeEntry()) return;
    kit::MenuItem& menu = p_.trayMenu.items();
    // Exit is located by its translated caption, falling back to "Exit" when the texts have none.
    const std::string exitCaption =
        p_.texts.text("TFormMain", kExitEntryName, ui::TargetKind::Caption).value_or("Exit");
    const kit::MenuItem* exit = menu.findByCaption(exitCaption);
    auto entry = std::make_unique<kit::MenuItem>("MenuUpgrateUtility",
                                                 p_.catalogue.text(ui::Msg::MenuUpgrateUtility));
    // An empty caption leaves the question dialog with its own title.
    entry->onClick = [this] { p_.host.askToUpgrade(ui::Msg::Mesg2_Error14, ""); };
    // Inserting at Exit's index places the entry just before Exit; without Exit it goes at the
    // end.
    if (exit)
        menu.insert(menu.indexOf(*exit), std::move(entry));
    else
        menu.add(std::move(entry));
}

void UtilityVersionCheck::CheckVersion() {
    // The old entry goes first, so any early return below leaves the menu without it.
    if (kit::MenuItem* old = upgradeEntry()) p_.trayMenu.items().remove(*old);
    auto key = p_.registry.openKey(platform::RegistryHive::LocalMachine, kSettingsKeyPath,
                                   platform::RegistryAccess::Read);
    if (!key) {
        DebugLog("CheckVersion failed: Cannot open registry.");
        return;
    }
    // CompatibleVersion is only logged; the decision uses Version alone.
    DebugLog("CheckVersion - CurrentCompatibleVer:" +
             key->readString("CompatibleVersion").value_or(""));
    const std::string installed = key->readString("Version").value_or("");
    DebugLog("CheckVersion - CurrentUtilityVer:" + installed);
    std::string routerVersion;
    // With no router on USB or a failed version request, the check ends silently.
    if (!p_.host.routerOnUsb() || !p_.host.routerUtilityVersion(routerVersion)) return;
    if (!isNewerUtilityVersion(routerVersion, installed)) return;
    addUpgradeEntry();
    p_.host.closeProgressNotice();
    p_.host.askToUpgrade(ui::Msg::Mesg2_Error13, p_.catalogue.text(ui::Msg::MenuUpgrateUtility));
}
