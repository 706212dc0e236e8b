#pragma once
#include "app/SettingsChangeLink.h"
#include "ui/edits/GuestApprovalEdit.h"

// The utility's side of the access code dialog.
class GuestApprovalEditLink : public SettingsChangeLink<ui::GuestApprovalEditHost> {
  public:
    using SettingsChangeLink::SettingsChangeLink;
    void accessCodeChanged(const std::string& code) override;
};
