#pragma once
// Logical drives, their types, and whether a file exists.
#include <string>
#include <vector>

namespace platform {

enum class DriveType { Unknown, NoRootDir, Removable, Fixed, Remote, CdRom, RamDisk };

class Drives {
  public:
    virtual ~Drives() = default;
    // Roots such as "C:\", in the system's order.
    virtual std::vector<std::string> logicalDriveRoots() = 0;
    virtual DriveType driveType(const std::string& root) = 0;
    // True for an existing file (not a folder).
    virtual bool fileExists(const std::string& path) = 0;
};

} // namespace platform
