#pragma once
// The Guest Access Setting page of the advanced settings window: how guests reach the
// Internet (the approval prompt or the access code) and the access code itself.
#include "channel/Channel.h"
#include "kit/Button.h"
#include "kit/Edit.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/PageControl.h"
#include "kit/RadioButton.h"
#include "ui/advanced/AdvancedPage.h"
#include "ui/texts/MessageCatalogue.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>

namespace ui {

// What the page needs from the rest of the utility.
class GuestAccessPageHost : public AdvancedPageHost {
  public:
    // The site survey window's RBPopupOn (true) or RBPopupOff. UI thread.
    virtual void setSurveyGuestPrompt(bool on) = 0;
    // The access code dialog with `code` in both fields, shown with the focus on the new code.
    virtual void editAccessCode(const std::string& code) = 0;
    // The guest network name dialog with `name` in both fields, shown modally.
    virtual void editGuestName(const std::string& name) = 0;
    // get_guest of the page's refresh, on the UI thread (empty when it failed): the advanced
    // window updates its guest snapshot and name label, then the page's copy.
    virtual void guestNetworkRead(const std::optional<channel::GuestNetwork>& guest) = 0;
};

class GuestAccessPage {
  public:
    GuestAccessPage(kit::TabSheet& sheet, channel::Channel& channel,
                    const MessageCatalogue& catalogue, GuestAccessPageHost& host,
                    AdvancedFlags& flags);

  private:
    kit::TabSheet& sheet_;

  public:
    kit::Label LabGuestMsg1{sheet_.form(),
                            {"LabGuestMsg1", {10, 10, 480, 18}, kit::kAnchorLeft, &sheet_}};
    kit::RadioButton RBGuestPrompt{sheet_.form(),
                                   {"RBGuestPrompt", {10, 34, 300, 10}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabGuestPromptMsg{
        sheet_.form(), {"LabGuestPromptMsg", {22, 46, 460, 26}, kit::kAnchorLeft, &sheet_}};
    kit::RadioButton RBAccessCode{sheet_.form(),
                                  {"RBAccessCode", {10, 80, 300, 10}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabAccessCodeMsg{sheet_.form(),
                                {"LabAccessCodeMsg", {22, 92, 460, 26}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabAccessCode{sheet_.form(),
                             {"LabAccessCode", {22, 124, 80, 10}, kit::kAnchorLeft, &sheet_}};
    kit::Edit EdtAccessCode{sheet_.form(),
                            {"EdtAccessCode", {106, 122, 60, 12}, kit::kAnchorLeft, &sheet_}};
    kit::Button btnEditAccessCode{
        sheet_.form(), {"btnEditAccessCode", {172, 121, 110, 14}, kit::kAnchorLeft, &sheet_}};
    // Hidden: the guest network name as the Wireless Setting page shows it, and its editor.
    kit::Label LabGuestSSID1{sheet_.form(),
                             {"LabGuestSSID1", {10, 150, 80, 10}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabGuestSSIDValue1{
        sheet_.form(), {"LabGuestSSIDValue1", {92, 150, 140, 10}, kit::kAnchorLeft, &sheet_}};
    kit::Button btnEditGuestSSID{
        sheet_.form(), {"btnEditGuestSSID", {236, 148, 90, 14}, kit::kAnchorLeft, &sheet_}};
    // Notes the page never shows; the language file still translates them.
    kit::Label LabGuestMsg2{sheet_.form(),
                            {"LabGuestMsg2", {10, 170, 480, 10}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabGuestMsg3{sheet_.form(),
                            {"LabGuestMsg3", {10, 182, 480, 10}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabGuestMsg4{sheet_.form(),
                            {"LabGuestMsg4", {10, 194, 480, 10}, kit::kAnchorLeft, &sheet_}};

    // The page's own refresh, run when the page is shown.
    void TabSheetGuestApprovalShow();
    // Both method boxes: sends the method chosen.
    void RBGuestPromptClick();
    void btnEditAccessCodeClick();
    void btnEditGuestSSIDClick();

    // The advanced window's full refresh, on its worker: reads the access code and the method.
    void refreshFromRouter();
    // The window closed: the page reads the router again at the next opening.
    void windowClosed();
    // The guest network name and hint as the Wireless Setting page shows them.
    void setGuestNameCopy(const std::string& text, const std::string& hint);
    // The access code dialog's code was taken by the router.
    void showAccessCode(const std::string& code);
    void setEditGuestSsidEnabled(bool enabled);

  private:
    // Worker thread: get_access_code, then get_guest_approval; true for each that succeeded.
    bool readAccessCode();
    bool readMethod();
    void showMethod(std::optional<bool> prompt);

    channel::Channel& channel_;
    GuestAccessPageHost& host_;
    AdvancedFlags& flags_;
    // Set by the full refresh when each read succeeded.
    std::atomic<bool> accessCodeKnown_{false};
    std::atomic<bool> methodKnown_{false};
    // The method boxes hold the router's choice; until then a click sends nothing.
    std::atomic<bool> ready_{false};
};

} // namespace ui
