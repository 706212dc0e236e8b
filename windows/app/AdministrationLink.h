/*
 * Declares the adapter that lets the administration dialog call into the utility through
 * ui::AdministrationHost.
 */
#pragma once
#include "ui/advanced/Administration.h"

class Pathwise;

// The main form's side of the supervisor code dialog.
class AdministrationLink : public ui::AdministrationHost {
  public:
    explicit AdministrationLink(Pathwise& app) : app_(app) {}
    void setSupervisorDialogOpen(bool open) override;
    void closeSettingsWindows() override;
    void setPendingAction(ui::PendingAction action) override;
    std::string EncodeSupervisorCode() override;
    void showError(const std::string& catalogueKey) override;
    void showConnectionTrouble() override;
    void exitUtility() override;

  private:
    // Held by reference, so the app must outlive this link.
    Pathwise& app_;
};
