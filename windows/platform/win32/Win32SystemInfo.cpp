/*
 * Reads facts about the running system: the version and service pack, whether the process runs
 * under WOW64, the build's pointer width, the system directory, a volume's serial number and the
 * default UI language. Each query asks the system directly. Failure shows up as succeeded false,
 * Unknown, an empty string or nullopt rather than an exception.
 */
#include "platform/win32/Win32SystemInfo.h"

#include "platform/win32/WideText.h"

#include <windows.h>

#include <algorithm>
#include <iterator>

namespace platform {

VersionInfo Win32SystemInfo::versionInfo() {
    OSVERSIONINFOEXW info = {};
    // The extended size lets GetVersionExW fill in the service pack, suite and product fields as
    // well.
    info.dwOSVersionInfoSize = sizeof(info);
    VersionInfo version;
    // Deprecated in newer headers, but the only call that reports the service pack on XP.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    version.succeeded = GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info)) != FALSE;
#pragma GCC diagnostic pop
    if (!version.succeeded) return version;
    version.platformId = info.dwPlatformId;
    version.majorVersion = info.dwMajorVersion;
    version.minorVersion = info.dwMinorVersion;
    version.buildNumber = info.dwBuildNumber;
    // szCSDVersion is a fixed array, so find stops at the terminator or at the array's end; an
    // unterminated field is still read within bounds.
    const wchar_t* servicePackEnd =
        std::find(std::begin(info.szCSDVersion), std::end(info.szCSDVersion), L'\0');
    version.servicePack =
        fromWide(info.szCSDVersion, static_cast<std::size_t>(servicePackEnd - info.szCSDVersion));
    version.servicePackMajor = info.wServicePackMajor;
    version.servicePackMinor = info.wServicePackMinor;
    version.suiteMask = info.wSuiteMask;
    version.productType = info.wProductType;
    return version;
}

Wow64State Win32SystemInfo::wow64State() {
    // Looked up at run time: early XP has no such function.
    using IsWow64ProcessFunction = BOOL(WINAPI*)(HANDLE, PBOOL);
    HMODULE kernel32 = GetModuleHandleW(L"kernel32");
    FARPROC found = kernel32 ? GetProcAddress(kernel32, "IsWow64Process") : nullptr;
    if (!found) return Wow64State::Unknown;
    auto isWow64Process =
        reinterpret_cast<IsWow64ProcessFunction>(reinterpret_cast<void (*)()>(found));
    BOOL wow64 = FALSE;
    // A failed query counts as Unknown, not No.
    if (!isWow64Process(GetCurrentProcess(), &wow64)) return Wow64State::Unknown;
    return wow64 ? Wow64State::Yes : Wow64State::No;
}

bool Win32SystemInfo::is64BitBuild() {
    // Describes this build, not the system: a 32-bit build says false even on a 64-bit system.
    return sizeof(void*) == 8;
}

std::string Win32SystemInfo::systemDirectory() {
    wchar_t path[MAX_PATH + 1];
    // Room for MAX_PATH characters plus the terminator; a longer path makes the call return the
    // size it needs, which exceeds MAX_PATH and gives an empty string.
    UINT length = GetSystemDirectoryW(path, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH) return {};
    return fromWide(path, length);
}

std::optional<uint32_t> Win32SystemInfo::volumeSerialNumber(const std::string& rootPath) {
    DWORD serial = 0;
    if (!GetVolumeInformationW(toWide(rootPath).c_str(), nullptr, 0, &serial, nullptr, nullptr,
                               nullptr, 0))
        return std::nullopt;
    return serial;
}

uint16_t Win32SystemInfo::defaultUiLanguage() {
    return GetSystemDefaultUILanguage();
}

} // namespace platform
