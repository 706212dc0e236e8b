/*
 * Serves the simulated download server from a DownloadSite. The two info-file paths return their
 * lines, each ending in CRLF. Firmware paths are matched by file name against site.firmware and
 * generated by makeImage, and any other path gives nullopt.
 */
#include "DownloadFiles.h"

#include "FirmwareImage.h"

namespace routersim {
namespace {

const std::string kReleaseFolder = "/pub/Norvane/LiveUpdate/Release/Wireless/";
const std::string kTestFolder = "/pub/Norvane/LiveUpdate/Release/Wireless_SQ/";
const std::string kFirmwareFolder = "/pub/Norvane/wireless/NorvaneWRT/";
const std::string kInfoFile = "wlan_update_v2.zip";

std::string infoFile(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

std::optional<std::string> downloadFile(const DownloadSite& site, const std::string& path) {
    // The info files are checked before the folder prefixes, because the test info file also lies
    // under kTestFolder.
    if (path == kReleaseFolder + kInfoFile) return infoFile(site.info_lines);
    if (path == kTestFolder + kInfoFile) return infoFile(site.test_info_lines);
    std::string name;
    // Only the text after the folder is compared, so ".../NorvaneWRT/M1_1.0.zip" matches model M1,
    // version 1.0. A path outside both folders leaves name empty, and an empty name never matches.
    if (startsWith(path, kFirmwareFolder))
        name = path.substr(kFirmwareFolder.size());
    else if (startsWith(path, kTestFolder))
        name = path.substr(kTestFolder.size());
    for (const FirmwareFile& file : site.firmware)
        if (!name.empty() && name == file.model + "_" + file.version + ".zip")
            return makeImage(file.model, file.version, static_cast<size_t>(file.size));
    return std::nullopt;
}

} // namespace routersim
