#pragma once
// The system's dialog in which the user picks a file to open.
#include <optional>
#include <string>

namespace platform {

struct OpenFileRequest {
    std::string title;
    // Pairs of a name and its patterns, "|" separated: "Text (*.txt)|*.txt|All Files (*.*)|*.*".
    // The first pair is selected.
    std::string filter;
};

class FileDialog {
  public:
    virtual ~FileDialog() = default;
    // The chosen file's full path; nullopt when the user cancelled.
    virtual std::optional<std::string> chooseFileToOpen(const OpenFileRequest& request) = 0;
};

} // namespace platform
