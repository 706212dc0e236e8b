#pragma once
// Files on the computer by UTF-8 path (wide paths at the system boundary on Windows).
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace platform {

// std::fopen with a UTF-8 path; nullptr when it cannot be opened.
std::FILE* openLocalFile(const std::string& path, const char* mode);
// The size in bytes, or nullopt when the file does not exist or cannot be read.
std::optional<uint64_t> localFileSize(const std::string& path);
// True when the file is gone afterwards (also when it never existed).
bool removeLocalFile(const std::string& path);
bool renameLocalFile(const std::string& from, const std::string& to);
// The system's folder for temporary files, without a trailing separator.
std::string temporaryFolder();

// Closes the file when it goes out of scope.
class FileCloser {
  public:
    explicit FileCloser(std::FILE* file) : file_(file) {}
    ~FileCloser() {
        if (file_) std::fclose(file_);
    }
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;
    std::FILE* get() const { return file_; }

  private:
    std::FILE* file_;
};

} // namespace platform
