#pragma once
// CheckVersion: when the router on USB carries a newer utility than the one installed, asks the
// user to upgrade and offers "Upgrade utility" in the tray menu, just before Exit.
#include "kit/PopupMenu.h"
#include "platform/Registry.h"
#include "ui/texts/ControlTexts.h"
#include "ui/texts/MessageCatalogue.h"

#include <string>

class VersionCheckHost {
  public:
    virtual ~VersionCheckHost() = default;
    // The selected host adapter is the router's USB network function.
    virtual bool routerOnUsb() = 0;
    // Sends get_version; false when it fails. `version` takes the router's utilityver.
    virtual bool routerUtilityVersion(std::string& version) = 0;
    virtual void closeProgressNotice() = 0;
    // The message dialog with the question icon, modally; a non-empty caption replaces its own
    // until it closes. Its answer starts the reinstall.
    virtual void askToUpgrade(ui::Msg question, const std::string& caption) = 0;
};

struct VersionCheckParts {
    platform::Registry& registry;
    const ui::MessageCatalogue& catalogue;
    // The main form's translated captions, for the Exit entry's.
    const ui::ControlTexts& texts;
    kit::PopupMenu& trayMenu;
    VersionCheckHost& host;
};

class UtilityVersionCheck {
  public:
    explicit UtilityVersionCheck(VersionCheckParts parts) : p_(parts) {}

    void CheckVersion();

  private:
    kit::MenuItem* upgradeEntry() const;
    void addUpgradeEntry();

    VersionCheckParts p_;
};
