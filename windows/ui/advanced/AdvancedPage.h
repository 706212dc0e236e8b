#pragma once
// What the advanced settings window shares with each of its pages: the window's loading and
// full-refresh flags, and the host through which every page reaches the rest of the utility.
#include "ui/advanced/SettingsChangeHost.h"

#include <atomic>
#include <string>

namespace ui {

struct AdvancedFlags {
    // A page is being filled from the device state: radio handlers return at once. UI thread.
    bool loading = false;
    // The full refresh runs: page show handlers return at once.
    std::atomic<bool> fullRefreshRunning{false};
    // How often the window has closed: the workers started before a close stop there.
    std::atomic<unsigned> closings{0};
};

class AdvancedPageHost : public SettingsChangeHost {
  public:
    virtual void log(const std::string& line) = 0;
    // The selected host adapter is the router's USB network function.
    virtual bool routerOnUsb() = 0;
    // The main form's guest notification timer; it runs only while the guest access prompt
    // is chosen. Any thread.
    virtual void setNotificationTimer(bool enabled) = 0;
    // The site survey window's state timer (linkStatePollTimer). Any thread.
    virtual void setSurveyStateTimer(bool enabled) = 0;
    // The site survey window's RBPopupOn: the guest access prompt is chosen.
    virtual bool guestPromptChosen() = 0;
    // Japanese, Korean and Thai: the window's fonts take the language's character set again.
    virtual void reapplyLanguageCharset() = 0;
};

} // namespace ui
