/*
 * Reads the system version, logs its fields, and maps platform, major and minor version, product
 * type and service pack text to an OS class. Classes at or below Windows 2000, unknown included,
 * are refused with the warning. For supported systems it also records whether the class is 2008 or
 * later and logs the bitness.
 */
#include "shell/OsDetection.h"

#include "platform/SystemInfo.h"
#include "shell/DebugLog.h"

#include <cctype>

namespace {

// Ordering without regard to case, as the service pack texts are compared.
int compareText(const std::string& a, const std::string& b) {
    // Compares without regard to case, then puts the shorter text first: "service pack 1" equals
    // "Service Pack 1", and "Service Pack 1a" follows it.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int ca = std::toupper(static_cast<unsigned char>(a[i]));
        const int cb = std::toupper(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

struct Classified {
    int osClass;
    const char* logLine; // null: nothing more to log
};

Classified classifyXp(const std::string& servicePack) {
    // Texts ordering at or below "Service Pack 0" fall in the SP1 class.
    if (compareText(servicePack, "Service Pack 0") <= 0)
        return {OS_XP_SP1, "Windows XPSP0 and lower"};
    if (compareText(servicePack, "Service Pack 1") == 0) return {OS_XP_SP1, "Windows XPSP1"};
    if (compareText(servicePack, "Service Pack 2") == 0) return {OS_XP_SP2, "Windows XPSP2"};
    if (compareText(servicePack, "Service Pack 3") >= 0)
        return {OS_XP_SP3, "Windows XPSP3 and upper"};
    // A text between the named packs, such as "Service Pack 2a" (above 2, below 3), is unknown and
    // not logged.
    return {OS_UNKNOWN, nullptr};
}

Classified classify2003(const std::string& servicePack) {
    // 2003 is shifted one class up: its SP1 ranks with XP SP2 and its SP2 with XP SP3.
    if (compareText(servicePack, "Service Pack 1") < 0) return {OS_XP_SP1, "Windows 2003"};
    if (compareText(servicePack, "Service Pack 1") == 0) return {OS_XP_SP2, "Windows 2003 SP1"};
    if (compareText(servicePack, "Service Pack 2") == 0) return {OS_XP_SP3, "Windows 2003 SP2"};
    if (compareText(servicePack, "Service Pack 3") >= 0)
        return {OS_XP_SP3, "Windows 2003 SP3 and upper"};
    return {OS_UNKNOWN, nullptr};
}

Classified classify(const platform::VersionInfo& info) {
    if (info.platformId == platform::kPlatformWindows9x) {
        if (info.minorVersion == 0) return {OS_WIN95, "OSVersion = WIN_95"};
        if (info.minorVersion == 10) return {OS_WIN98, "OSVersion = WIN_98"};
        // Other minor versions, such as 50, stay unknown and unlogged.
        if (info.minorVersion > 89) return {OS_WINME, "OSVersion = WIN_ME"};
        return {OS_UNKNOWN, nullptr};
    }
    if (info.platformId != platform::kPlatformWindowsNt) return {OS_UNKNOWN, "OSVersion = Unknown"};
    switch (info.majorVersion) {
    case 4:
        return {OS_WINNT4, "OSVersion = WIN_NT4"};
    case 5:
        if (info.minorVersion == 0) return {OS_WIN2000, "OSVersion = Windows 2000"};
        return info.minorVersion == 1 ? classifyXp(info.servicePack)
                                      : classify2003(info.servicePack);
    case 6:
        // Any 6.x with a non-zero minor version, 6.1 and above, ranks as 7.
        if (info.minorVersion != 0) return {OS_WIN7, "OSVersion = WIN_7"};
        // Version 6.0 splits by product type: workstation is Vista, anything else is 2008.
        if (info.productType == platform::kProductWorkstation)
            return {OS_VISTA, "OSVersion = WIN_VISTA"};
        return {OS_WIN2008, "OSVersion = WIN_2008"};
    default:
        // Major versions above 6, e.g. 10, stay unknown and are then refused as unsupported.
        return {OS_UNKNOWN, nullptr};
    }
}

} // namespace

OsVerdict DetectOs(platform::SystemInfo& system, OsState& state,
                   const std::function<void(const std::string&)>& warn) {
    // The state is reset first, so a failed read leaves the unknown class.
    state = OsState{};
    const platform::VersionInfo info = system.versionInfo();
    if (!info.succeeded) {
        DebugLog("(FormMain)Fails for GetVersionEx( (OSVERSIONINFO *)&info )");
        return OsVerdict::VersionUnavailable;
    }
    DebugLog("osVersionInfo.dwPlatFormID : " + std::to_string(info.platformId));
    DebugLog("osVersionInfo.dwBuildNumber : " + std::to_string(info.buildNumber));
    DebugLog("osVersionInfo.dwMajorVersion: " + std::to_string(info.majorVersion));
    DebugLog("osVersionInfo.dwMinorVersion: " + std::to_string(info.minorVersion));
    DebugLog("osVersionInfo.szCSDVersion: " + info.servicePack);

    const Classified found = classify(info);
    if (found.logLine) DebugLog(found.logLine);
    state.osClass = found.osClass;
    // OS_UNKNOWN is 0, so any unclassified system is refused here too.
    if (state.osClass <= OS_WIN2000) {
        warn(kUnsupportedOsText);
        return OsVerdict::Unsupported;
    }
    // True for 2008, Vista and 7, whose values are 10 and above.
    state.vistaOrLater = state.osClass >= OS_WIN2008;
    // A 64-bit build only runs on a 64-bit system; a 32-bit one asks the system.
    const bool x64 = system.is64BitBuild() || system.wow64State() == platform::Wow64State::Yes;
    // The bitness is only logged.
    DebugLog(x64 ? "OS is x64-bit" : "OS is x32-bit");
    return OsVerdict::Supported;
}
