#pragma once
// The utility's side of the PPPoE dialog.
#include "app/MessageTextLink.h"
#include "ui/texts/MessageTextHost.h"

class PppoeAdvancedSettingsLink : public ui::MessageTextHost {
  public:
    explicit PppoeAdvancedSettingsLink(Pathwise& app) : app_(app) {}
    void showMessageText(const std::string& text, int kind) override {
        message_text::show(app_, text, kind);
    }

  private:
    Pathwise& app_;
};
