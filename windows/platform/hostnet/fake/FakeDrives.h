#pragma once
// Drives and files the test sets.
#include "platform/hostnet/Drives.h"

#include <map>
#include <set>

namespace platform {

class FakeDrives : public Drives {
  public:
    std::vector<std::string> logicalDriveRoots() override { return roots; }
    DriveType driveType(const std::string& root) override {
        auto it = types.find(root);
        return it == types.end() ? DriveType::NoRootDir : it->second;
    }
    bool fileExists(const std::string& path) override { return files.count(path) != 0; }

    // Adds a drive root such as "D:\".
    void addDrive(const std::string& root, DriveType type) {
        roots.push_back(root);
        types[root] = type;
    }

    std::vector<std::string> roots;
    std::map<std::string, DriveType> types;
    std::set<std::string> files;
};

} // namespace platform
