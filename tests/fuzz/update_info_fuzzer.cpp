// The update information file from the download server: whatever it holds, a newer firmware it
// reports has a version that passes the server-version check (so it can form no path) and is
// newer than the router's.
#include "firmware/FirmwareVersion.h"
#include "firmware/UpdateInfo.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const firmware::UpdateInfo info = firmware::readUpdateInfo(
        text, "QX-410ZKP", "3.0.0.9", "wlan_update_v2.txt", [](const std::string&) {});
    if (info.verdict != firmware::InfoVerdict::Newer) return 0;
    const auto offered = firmware::parseServerVersion(info.firmware);
    if (!offered || info.model != "QX-410ZKP") std::abort();
    if (!firmware::isNewer(*offered, *firmware::parseRouterVersion("3.0.0.9"))) std::abort();
    if (info.firmware.find_first_not_of("0123456789-") != std::string::npos) std::abort();
    return 0;
}
