#pragma once
// The utility's side of what every page of the advanced settings window asks.
#include "app/SettingsChangeLink.h"
#include "ui/advanced/AdvancedPage.h"

namespace kit {
class Form;
}

namespace advanced_page {
void log(const std::string& line);
bool routerOnUsb(Pathwise& app);
void setNotificationTimer(Pathwise& app, bool enabled);
void setSurveyStateTimer(Pathwise& app, bool enabled);
bool guestPromptChosen(Pathwise& app);
// Japanese, Korean and Thai: the form's fonts take the script's character set again.
void reapplyLanguageCharset(Pathwise& app, kit::Form& form);
void reapplyAdvancedCharset(Pathwise& app);
} // namespace advanced_page

template <class Host> class AdvancedPageLink : public SettingsChangeLink<Host> {
  public:
    using SettingsChangeLink<Host>::SettingsChangeLink;

    void log(const std::string& line) override { advanced_page::log(line); }
    bool routerOnUsb() override { return advanced_page::routerOnUsb(this->app_); }
    void setNotificationTimer(bool enabled) override {
        advanced_page::setNotificationTimer(this->app_, enabled);
    }
    void setSurveyStateTimer(bool enabled) override {
        advanced_page::setSurveyStateTimer(this->app_, enabled);
    }
    bool guestPromptChosen() override { return advanced_page::guestPromptChosen(this->app_); }
    void reapplyLanguageCharset() override { advanced_page::reapplyAdvancedCharset(this->app_); }
};
