/*
 * Passes text between processes through a temporary file. createHandOverFile makes an empty file
 * with a random name that only its user, the administrators and the system may open.
 * fillHandOverFile writes into it only when the name has the expected shape and the file is still
 * a plain, empty file with a single link. takeHandOverFile reads it, overwrites what it read with
 * zeros and deletes it.
 */
#include "platform/HandOverFile.h"

#include "platform/LocalFile.h"

#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <vector>

#ifdef _WIN32
#include "platform/win32/WideText.h"

#include <windows.h>

#include <sddl.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

constexpr char kPrefix[] = "pathwise-handover-";
constexpr char kSuffix[] = ".tmp";
constexpr std::size_t kDigits = 16;
constexpr int kAttempts = 16;

// Both separators count, so Windows and POSIX paths both give their last component.
std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Not a secret: the file is created exclusively and only its user may open it, so a name
// someone guessed costs another attempt, nothing more.
std::string freshName() {
    static std::atomic<uint64_t> counter{0};
    // Mixes the time, the counter's address, a counter bumped on each call and, below, the process
    // id, so that calls in one process and in different processes differ.
    uint64_t mixed = static_cast<uint64_t>(std::time(nullptr)) * 0x9E3779B97F4A7C15ull ^
                     reinterpret_cast<uintptr_t>(&counter) ^ (++counter * 0xBF58476D1CE4E5B9ull);
#ifdef _WIN32
    mixed ^= static_cast<uint64_t>(GetCurrentProcessId()) << 32 ^ GetTickCount();
#else
    mixed ^= static_cast<uint64_t>(getpid()) << 32;
#endif
    char digits[kDigits + 1];
    // Always 16 zero-padded hex digits. Example: mixed = 0x1f gives "000000000000001f", so every
    // name has the length isHandOverFileName expects.
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(mixed));
    return std::string(kPrefix) + digits + kSuffix;
}

#ifdef _WIN32
// Full control for this process's user, the administrators and the system; nothing inherited.
std::wstring privateAccessList() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
    std::vector<uint8_t> buffer(256);
    DWORD size = 0;
    BOOL read = GetTokenInformation(token, TokenUser, buffer.data(), DWORD(buffer.size()), &size);
    // The first call tries 256 bytes. If that is too small, size reports the length needed and the
    // call is made again.
    if (!read && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
        buffer.resize(size);
        read = GetTokenInformation(token, TokenUser, buffer.data(), size, &size);
    }
    CloseHandle(token);
    if (!read) return {};
    LPWSTR sid = nullptr;
    if (!ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &sid))
        return {};
    // D:P makes the access list protected, so nothing is inherited. FA is all file access, granted
    // to the user's SID, BA (the administrators) and SY (the system).
    std::wstring list = L"D:P(A;;FA;;;" + std::wstring(sid) + L")(A;;FA;;;BA)(A;;FA;;;SY)";
    LocalFree(sid);
    return list;
}

bool createPrivately(const std::string& path) {
    const std::wstring list = privateAccessList();
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (list.empty() || !ConvertStringSecurityDescriptorToSecurityDescriptorW(
                            list.c_str(), SDDL_REVISION_1, &descriptor, nullptr))
        return false;
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    // CREATE_NEW fails when the name already exists, so an existing file is never taken over.
    // Share mode 0 shuts other openers out while it is open.
    HANDLE file = CreateFileW(toWide(path).c_str(), GENERIC_WRITE, 0, &attributes, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY, nullptr);
    LocalFree(descriptor);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

bool fillExisting(const std::string& path, const std::string& content) {
    // FILE_FLAG_OPEN_REPARSE_POINT opens a link itself rather than its target, so the attribute
    // check below can refuse it.
    HANDLE file = CreateFileW(toWide(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool plainAndEmpty =
        GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info) &&
        !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) &&
        info.nNumberOfLinks == 1 && info.nFileSizeHigh == 0 && info.nFileSizeLow == 0;
    DWORD written = 0;
    const bool filled = plainAndEmpty &&
                        WriteFile(file, content.data(), DWORD(content.size()), &written, nullptr) &&
                        written == content.size();
    CloseHandle(file);
    return filled;
}
#else
bool createPrivately(const std::string& path) {
    // O_EXCL with O_CREAT fails if the path exists, O_NOFOLLOW refuses a symbolic link, and mode
    // 0600 leaves access to the owner alone.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (file < 0) return false;
    close(file);
    return true;
}

bool fillExisting(const std::string& path, const std::string& content) {
    const int file = open(path.c_str(), O_WRONLY | O_NOFOLLOW);
    if (file < 0) return false;
    struct stat info {};
    bool filled =
        fstat(file, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_size == 0;
    if (filled) filled = write(file, content.data(), content.size()) == ssize_t(content.size());
    close(file);
    return filled;
}
#endif

} // namespace

bool isHandOverFileName(const std::string& name) {
    // sizeof counts the terminator, hence the minus one. Example: 18 prefix characters, 16 digits
    // and 4 suffix characters require a name of exactly 38.
    const std::size_t prefix = sizeof kPrefix - 1;
    const std::size_t suffix = sizeof kSuffix - 1;
    if (name.size() != prefix + kDigits + suffix || name.compare(0, prefix, kPrefix) != 0 ||
        name.compare(prefix + kDigits, suffix, kSuffix) != 0)
        return false;
    for (std::size_t i = prefix; i < prefix + kDigits; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

std::string createHandOverFile() {
    const std::string folder = temporaryFolder();
#ifdef _WIN32
    const char separator = '\\';
#else
    const char separator = '/';
#endif
    // A name clash only costs an attempt. After 16 failures the empty string is returned.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string path = folder + separator + freshName();
        if (createPrivately(path)) return path;
    }
    return {};
}

bool fillHandOverFile(const std::string& path, const std::string& content) {
    // Only the last path component is checked; the folder is whatever the caller passed.
    return isHandOverFileName(fileNameOf(path)) && fillExisting(path, content);
}

std::optional<std::string> takeHandOverFile(const std::string& path, std::size_t maxBytes) {
    std::optional<std::string> content;
    if (std::FILE* file = openLocalFile(path, "r+b")) {
        FileCloser closer(file);
        // One byte more than allowed is read to detect overflow. Example: with maxBytes 100, a
        // 101-byte read leaves content empty, while an empty file gives an engaged, empty string.
        std::string read(maxBytes + 1, '\0');
        const std::size_t size = std::fread(read.data(), 1, read.size(), file);
        if (size <= maxBytes && !std::ferror(file)) content = read.substr(0, size);
        // The keys it carried do not stay on the disk.
        std::rewind(file);
        // The zeros cover exactly the bytes read, written from the start of the file.
        const std::string zeros(size, '\0');
        std::fwrite(zeros.data(), 1, zeros.size(), file);
        std::fflush(file);
    }
    // The file is removed whether or not it could be opened or read.
    removeLocalFile(path);
    return content;
}

} // namespace platform
