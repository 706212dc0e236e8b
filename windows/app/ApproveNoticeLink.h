/*
 * Declares ApproveNoticeLink. It keeps a reference to the Pathwise it serves, which must outlive
 * it.
 */
#pragma once
#include "ui/notices/ApproveNotice.h"

class Pathwise;

// The utility's side of the approval pop-ups.
class ApproveNoticeLink : public ui::ApproveNoticeHost {
  public:
    explicit ApproveNoticeLink(Pathwise& app) : app_(app) {}
    void log(const std::string& text) override;
    bool closing() override;
    bool siteSurveyOpen() override;
    bool taskbarPosition(platform::TaskbarPosition& position) override;
    platform::ScreenRect workArea() override;
    bool guestPromptOn() override;
    int languageCharset() override;
    void guestDecisionMade(bool routerTookIt) override;

  private:
    Pathwise& app_;
};
