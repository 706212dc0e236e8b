#pragma once
// The supervisor code dialog: asks for the eight-character code printed on the router, logs in
// and tells a wrong code from a router that cannot be reached.
#include "channel/Channel.h"
#include "kit/Button.h"
#include "kit/Edit.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/Picture.h"
#include "ui/notices/PendingAction.h"

#include <string>

namespace ui {

// What the dialog needs from the main form.
class AdministrationHost {
  public:
    virtual ~AdministrationHost() = default;
    virtual void setSupervisorDialogOpen(bool open) = 0;
    // Closes the advanced settings window and, when it is open, the site survey window.
    virtual void closeSettingsWindows() = 0;
    virtual void setPendingAction(PendingAction action) = 0;
    // EncodeSupervisorCode: the base64 form of the dialog's code, as EdtEncodeSupervisorCode
    // then holds it.
    virtual std::string EncodeSupervisorCode() = 0;
    // A catalogue message with the error picture, shown modally.
    virtual void showError(const std::string& catalogueKey) = 0;
    // The connection-trouble notice, TFormMesg3.
    virtual void showConnectionTrouble() = 0;
    // Ends the utility as the tray menu's Exit does.
    virtual void exitUtility() = 0;
};

class TFormAdministration : public kit::Form {
  public:
    TFormAdministration(channel::Channel& channel, AdministrationHost& host);

    kit::Label LabAdministrationMsg{*this, {"LabAdministrationMsg", {7, 7, 206, 26}}};
    // Where the code is printed on the router.
    kit::Picture ImageSupervisor_code{*this, {"ImageSupervisor_code", {7, 38, 22, 22}}};
    kit::Edit EdtSupervisorCode{*this, {"EdtSupervisorCode", {36, 43, 120, 12}}};
    kit::Button btnOK{*this, {"btnOK", {109, 78, 50, 14}}};
    kit::Button btnCancel{*this, {"btnCancel", {163, 78, 50, 14}}};

    void FormShow();
    void btnOKClick();
    void btnCancelClick();
    void FormKeyDown(int& key);
    void FormClose(kit::CloseAction& action);

  private:
    void refuse(const char* catalogueKey);

    channel::Channel& channel_;
    AdministrationHost& host_;
};

} // namespace ui
