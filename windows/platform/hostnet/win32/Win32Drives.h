/*
 * Lists drive roots, gives each root's type, and checks that a path is a file.
 */
#pragma once
#include "platform/hostnet/Drives.h"

namespace platform {

class Win32Drives : public Drives {
  public:
    std::vector<std::string> logicalDriveRoots() override;
    DriveType driveType(const std::string& root) override;
    bool fileExists(const std::string& path) override;
};

} // namespace platform
