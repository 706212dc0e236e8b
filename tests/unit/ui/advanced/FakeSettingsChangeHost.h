#pragma once
// Records what a settings dialog reported: the progress notice and the messages by key.
#include "ui/advanced/SettingsChangeHost.h"

#include <string>
#include <vector>

template <class Host> class FakeSettingsChangeHost : public Host {
  public:
    void showApplyProgress() override { events.push_back("progress"); }
    void closeProgress() override { events.push_back("progress closed"); }
    void showMessage(ui::Msg entry, int kind) override {
        messages.push_back(ui::MessageCatalogue::key(entry));
        kinds.push_back(kind);
    }

    std::vector<std::string> events;
    std::vector<std::string> messages;
    std::vector<int> kinds;
};
