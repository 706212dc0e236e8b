#pragma once
// Records what a page of the advanced settings window asked of the utility, in one sequence
// with the notices, so that tests can check the order of things.
#include "advanced/FakeSettingsChangeHost.h"
#include "platform/Threads.h"

#include <string>
#include <vector>

template <class Host> class FakeAdvancedPageHost : public FakeSettingsChangeHost<Host> {
  public:
    void log(const std::string& line) override { record("log " + line); }
    bool routerOnUsb() override { return true; }
    void setNotificationTimer(bool enabled) override {
        record(enabled ? "notification timer on" : "notification timer off");
    }
    void setSurveyStateTimer(bool enabled) override {
        record(enabled ? "survey timer on" : "survey timer off");
    }
    bool guestPromptChosen() override { return false; }
    void reapplyLanguageCharset() override { record("charset"); }

  protected:
    // Workers may call the host too.
    void record(const std::string& event) {
        platform::ScopedLock hold(lock_);
        this->events.push_back(event);
    }

  private:
    platform::Lock lock_;
};
