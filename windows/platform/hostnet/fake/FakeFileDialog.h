#pragma once
// Answers the file dialog with a path set in advance and records what it was asked.
#include "platform/hostnet/FileDialog.h"

#include <vector>

namespace platform {

class FakeFileDialog : public FileDialog {
  public:
    std::optional<std::string> chooseFileToOpen(const OpenFileRequest& request) override {
        asked.push_back(request);
        return answer;
    }

    std::optional<std::string> answer; // nullopt: the user cancels
    std::vector<OpenFileRequest> asked;
};

} // namespace platform
