#pragma once
// The approval pop-up: one per guest waiting for the Internet, in the taskbar corner, with
// Approve, Ignore and Block.
#include "kit/Button.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "platform/hostnet/Taskbar.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ui {

// What the pop-ups and their queue need from the rest of the utility.
class ApproveNoticeHost {
  public:
    virtual ~ApproveNoticeHost() = default;
    virtual void log(const std::string& text) = 0;
    // The program is closing: the reply of a poll is not queued any more.
    virtual bool closing() = 0;
    // The site survey window polls the guests itself while it is open.
    virtual bool siteSurveyOpen() = 0;
    // False when the shell cannot say.
    virtual bool taskbarPosition(platform::TaskbarPosition& position) = 0;
    virtual platform::ScreenRect workArea() = 0;
    // The guest access prompt is the method chosen (the site survey window's switch).
    virtual bool guestPromptOn() = 0;
    // The font character set of the chosen language (0: the default), for the pop-up's script.
    virtual int languageCharset() = 0;
    // After a decision: the advanced window's Guest Management page reads its lists again at
    // once when the router took it and the window was opened on that page, and at its next show
    // in any case.
    virtual void guestDecisionMade(bool routerTookIt) = 0;
};

// Decision codes for set_notification.
enum GuestDecision : uint8_t { kGuestApprove = 1, kGuestBlock = 2, kGuestIgnore = 4 };

class TFormApproveNotice : public kit::Form {
  public:
    TFormApproveNotice();

    kit::Label LabApproveNoticeMsg1{*this, {"LabApproveNoticeMsg1", {7, 7, 182, 20}}};
    // Holds the translated "wants to connect to the Internet." that ends the shown sentence.
    kit::Label LabApproveNoticeMsg2{*this, {"LabApproveNoticeMsg2", {7, 7, 182, 10}}};
    kit::Button btnApprove{*this,
                           {"btnApprove", {7, 32, 58, 14}, kit::kAnchorRight | kit::kAnchorBottom}};
    kit::Button btnIgnore{*this,
                          {"btnIgnore", {69, 32, 58, 14}, kit::kAnchorRight | kit::kAnchorBottom}};
    kit::Button btnBlock{*this,
                         {"btnBlock", {131, 32, 58, 14}, kit::kAnchorRight | kit::kAnchorBottom}};

    // The guest as the router names it (character references and all) and its MAC text.
    const std::string& userName() const { return userName_; }
    const std::string& macText() const { return macText_; }
    // Sets the guest and the sentence, from the name as it is shown.
    void setGuest(const std::string& userName, const std::string& macText,
                  const std::string& shownName);
    bool answered() const { return answered_; }
    void setAnswered() { answered_ = true; }

    void btnApproveClick();
    void btnIgnoreClick();
    void btnBlockClick();

    // A button was pressed (Approve has hidden the pop-up already).
    std::function<void(GuestDecision decision)> onDecision;
    // The pop-up closed, by a decision or by its close button.
    std::function<void()> onClosed;

  private:
    std::string userName_;
    std::string macText_;
    bool answered_ = false;
};

} // namespace ui
