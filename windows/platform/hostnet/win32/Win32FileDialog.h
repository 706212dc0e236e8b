/*
 * FileDialog backed by the Windows common Open dialog.
 */
#pragma once
#include "platform/hostnet/FileDialog.h"

namespace platform {

class Win32FileDialog : public FileDialog {
  public:
    std::optional<std::string> chooseFileToOpen(const OpenFileRequest& request) override;
};

} // namespace platform
