#pragma once
// Which Windows the utility runs on. The class decides whether it runs at all and which Wi-Fi
// and adapter interfaces the rest of the program uses.
#include <functional>
#include <string>

namespace platform {
class SystemInfo;
}

enum OsClass {
    OS_UNKNOWN = 0,
    OS_WIN95 = 1,
    OS_WIN98 = 2,
    OS_WINME = 3,
    OS_WINNT4 = 4,
    OS_WIN2000 = 5,
    OS_XP_SP1 = 6, // XP up to SP1, 2003 without a service pack
    OS_XP_SP2 = 7, // XP SP2, 2003 SP1
    OS_XP_SP3 = 8, // XP SP3 and later, 2003 SP2 and later
    OS_WIN2008 = 10,
    OS_VISTA = 11,
    OS_WIN7 = 12 // 7 and every later 6.x
};

struct OsState {
    int osClass = OS_UNKNOWN;
    bool vistaOrLater = false;
};

enum class OsVerdict {
    Supported,
    Unsupported,       // the warning box has been shown
    VersionUnavailable // logged only
};

constexpr char kUnsupportedOsText[] =
    "Please run it only on WinXP/2003/2008/Vista/Win7, thank you!";

// Classifies the system, logs what it found and, for an unsupported one, calls `warn` with the
// warning text. Either failure ends the program with exit code 1.
OsVerdict DetectOs(platform::SystemInfo& system, OsState& state,
                   const std::function<void(const std::string&)>& warn);
