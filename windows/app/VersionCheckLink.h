/*
 * Declares VersionCheckLink, which implements VersionCheckHost through a reference to its
 * Pathwise. That object must outlive the link.
 */
#pragma once
#include "shell/VersionCheck.h"

class Pathwise;

// The utility's side of the utility version check.
class VersionCheckLink : public VersionCheckHost {
  public:
    explicit VersionCheckLink(Pathwise& app) : app_(app) {}
    bool routerOnUsb() override;
    bool routerUtilityVersion(std::string& version) override;
    void closeProgressNotice() override;
    void askToUpgrade(ui::Msg question, const std::string& caption) override;

  private:
    Pathwise& app_;
};
