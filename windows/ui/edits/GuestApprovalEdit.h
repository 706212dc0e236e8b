#pragma once
// The access code dialog: the eight digits a guest enters when the router asks, sent with
// set_access_code.
#include "channel/Channel.h"
#include "kit/Button.h"
#include "kit/Edit.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "ui/advanced/SettingsChangeHost.h"

#include <string>

namespace ui {

// What the dialog needs from the Guest Access Setting page.
class GuestApprovalEditHost : public SettingsChangeHost {
  public:
    // The router took the code: the page's EdtAccessCode shows it.
    virtual void accessCodeChanged(const std::string& code) = 0;
};

// Exactly eight digits: the key filter alone lets a pasted code through.
bool isAccessCode(const std::string& code);

class TFormGuestApprovalEdit : public kit::Form {
  public:
    TFormGuestApprovalEdit(channel::Channel& channel, GuestApprovalEditHost& host);

    // btnEditAccessCodeClick: the page's code in both fields, shown (not modally) with the
    // focus on the new code.
    void editCode(const std::string& code);

    kit::Label LabOriAccessCode{*this, {"LabOriAccessCode", {7, 6, 170, 18}}};
    kit::Edit EdtOriAccessCode{*this, {"EdtOriAccessCode", {180, 7, 70, 12}}};
    kit::Label LabNewAccessCode{*this, {"LabNewAccessCode", {7, 24, 170, 18}}};
    kit::Edit EdtNewAccessCode{*this, {"EdtNewAccessCode", {180, 23, 70, 12}}};
    kit::Button btnAccessCodeSet{*this, {"btnAccessCodeSet", {146, 44, 50, 14}}};
    kit::Button btnAccessCodeCancel{*this, {"btnAccessCodeCancel", {200, 44, 50, 14}}};

    void FormKeyDown(int& key);
    void EdtNewAccessCodeKeyPress(char32_t& key);
    void btnAccessCodeSetClick();
    void btnAccessCodeCancelClick();

  private:
    void refuse(Msg entry);

    channel::Channel& channel_;
    GuestApprovalEditHost& host_;
};

} // namespace ui
