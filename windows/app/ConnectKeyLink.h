#pragma once
#include "ui/survey/ConnectKey.h"
#include "ui/survey/Connecting.h"

class Pathwise;

// The utility's side of the security key prompt and the connecting notice.
class ConnectKeyLink : public ui::ConnectKeyHost, public ui::ConnectingHost {
  public:
    explicit ConnectKeyLink(Pathwise& app) : app_(app) {}
    void connectWithKey(const channel::NetworkKey& request) override;
    // Sent from a short-lived worker; the reply is not awaited.
    void retryStoredProfiles() override;
    void cancelJoin() override;
    bool taskbarPosition(platform::TaskbarPosition& position) override;
    platform::ScreenRect workArea() override;

  private:
    Pathwise& app_;
};
