/*
 * Maps the file helpers onto the system, with the branch chosen at compile time. On Windows each
 * UTF-8 path and mode is turned into UTF-16 and handed to the wide C runtime or Win32 calls.
 * Elsewhere the path goes to the standard C functions as it is.
 */
#include "platform/LocalFile.h"

#include <cerrno>
#include <cstdlib>

#ifdef _WIN32
#include "platform/win32/WideText.h"

#include <wchar.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace platform {

#ifdef _WIN32
std::FILE* openLocalFile(const std::string& path, const char* mode) {
    return _wfopen(toWide(path).c_str(), toWide(mode).c_str());
}

bool removeLocalFile(const std::string& path) {
    // errno is consulted only when _wremove failed, so a file that was already missing still
    // counts as removed.
    return _wremove(toWide(path).c_str()) == 0 || errno == ENOENT;
}

bool renameLocalFile(const std::string& from, const std::string& to) {
    return _wrename(toWide(from).c_str(), toWide(to).c_str()) == 0;
}

std::optional<uint64_t> localFileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(toWide(path).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    // The size arrives as two 32-bit halves; e.g. high 1 and low 16 give 4294967312.
    return (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

std::string temporaryFolder() {
    wchar_t path[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, path);
    // Zero means the call failed, and a length above MAX_PATH is the buffer size it would need, so
    // nothing usable was written; the current folder is used instead.
    if (length == 0 || length > MAX_PATH) return ".";
    std::u16string folder(path, path + length);
    if (folder.size() > 1 && folder.back() == u'\\') folder.pop_back();
    return utf16ToUtf8(folder);
}
#else
std::FILE* openLocalFile(const std::string& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

bool removeLocalFile(const std::string& path) {
    return std::remove(path.c_str()) == 0 || errno == ENOENT;
}

bool renameLocalFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::optional<uint64_t> localFileSize(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(info.st_size);
}

std::string temporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    // An empty TMPDIR is treated like an unset one.
    return folder && *folder ? folder : "/tmp";
}
#endif

} // namespace platform
