/*
 * Answers drive and file questions with the wide Win32 calls, converting text with toWide and
 * fromWide.
 */
#include "platform/hostnet/win32/Win32Drives.h"

#include "platform/win32/WideText.h"

#include <windows.h>

namespace platform {

std::vector<std::string> Win32Drives::logicalDriveRoots() {
    std::vector<std::string> roots;
    // The first call, made with no buffer, reports the size needed; zero gives an empty list.
    const DWORD length = GetLogicalDriveStringsW(0, nullptr);
    if (length == 0) return roots;
    std::vector<wchar_t> buffer(length + 1, L'\0');
    const DWORD written = GetLogicalDriveStringsW(DWORD(buffer.size()), buffer.data());
    // A result as large as the buffer means the buffer was too small, for example because a drive
    // appeared between the calls, and then the list is empty.
    if (written == 0 || written >= buffer.size()) return roots;
    // The buffer holds roots such as C:\, each ended by a null, and an empty string at the end
    // stops the walk.
    for (const wchar_t* root = buffer.data(); *root; root += wcslen(root) + 1)
        roots.push_back(fromWide(root, wcslen(root)));
    return roots;
}

DriveType Win32Drives::driveType(const std::string& root) {
    switch (GetDriveTypeW(toWide(root).c_str())) {
    case DRIVE_NO_ROOT_DIR:
        return DriveType::NoRootDir;
    case DRIVE_REMOVABLE:
        return DriveType::Removable;
    case DRIVE_FIXED:
        return DriveType::Fixed;
    case DRIVE_REMOTE:
        return DriveType::Remote;
    case DRIVE_CDROM:
        return DriveType::CdRom;
    case DRIVE_RAMDISK:
        return DriveType::RamDisk;
    default:
        return DriveType::Unknown;
    }
}

bool Win32Drives::fileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(toWide(path).c_str());
    // Directories and paths whose attributes cannot be read both count as absent.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace platform
