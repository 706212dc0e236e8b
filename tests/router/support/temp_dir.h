#pragma once

#include <string>

// A fresh folder under /tmp, removed with everything in it at the end of the test.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // A path inside the folder; the folders on the way are created.
    std::string file(const std::string& relative) const;

  private:
    std::string path_;
};

void write_file(const std::string& path, const std::string& content);
// The whole file, or "" when it does not exist.
std::string read_file(const std::string& path);
