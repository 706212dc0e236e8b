#pragma once
// The notices through which every settings dialog reports a change: the progress notice in its
// apply mode and the message dialog, shown modally.
#include "ui/texts/MessageCatalogue.h"

class Pathwise;

namespace settings_change {
void showApplyProgress(Pathwise& app);
void closeProgress(Pathwise& app);
void showMessage(Pathwise& app, ui::Msg entry, int kind);
} // namespace settings_change

template <class Host> class SettingsChangeLink : public Host {
  public:
    explicit SettingsChangeLink(Pathwise& app) : app_(app) {}

    void showApplyProgress() override { settings_change::showApplyProgress(app_); }
    void closeProgress() override { settings_change::closeProgress(app_); }
    void showMessage(ui::Msg entry, int kind) override {
        settings_change::showMessage(app_, entry, kind);
    }

  protected:
    Pathwise& app_;
};
