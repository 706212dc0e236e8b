#pragma once
// The utility around a page of the advanced window, for tests against routersim: nobody answers
// but the notices, whose messages are kept.
#include "ui/advanced/AdvancedPage.h"
#include "ui/texts/MessageCatalogue.h"

#include <string>
#include <vector>

template <class PageHost> class QuietHost : public PageHost {
  public:
    void showApplyProgress() override {}
    void closeProgress() override {}
    void showMessage(ui::Msg entry, int) override {
        messages.push_back(ui::MessageCatalogue::key(entry));
    }
    void log(const std::string&) override {}
    bool routerOnUsb() override { return true; }
    void setNotificationTimer(bool) override {}
    void setSurveyStateTimer(bool) override {}
    bool guestPromptChosen() override { return false; }
    void reapplyLanguageCharset() override {}

    std::vector<std::string> messages;
};
