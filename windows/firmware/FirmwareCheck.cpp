/*
 * Runs the firmware check as two downloads. Check::run fetches the update information file,
 * renames it to a text file and hands it to readUpdateInfo. Only when the verdict is Newer does
 * fetchImage fetch the image archive and rename it to the .trx path returned to the caller. Both
 * downloads go through downloadFile with a DownloadSetup built from the host, so the closing state
 * and logging reach the downloader.
 */
#include "firmware/FirmwareCheck.h"

#include "firmware/Download.h"
#include "firmware/UpdateInfo.h"
#include "platform/LocalFile.h"

#include <cstdio>

namespace firmware {

const char* const kRouterModel = "QX-410ZKP";
const char* const kDownloadHost = "download.norvane.com";
const char* const kReleaseFolder = "/pub/Norvane/LiveUpdate/Release/Wireless/";
const char* const kFirmwareFolder = "/pub/Norvane/wireless/NorvaneWRT/";
const char* const kTestFolder = "/pub/Norvane/LiveUpdate/Release/Wireless_SQ/";

namespace {

// Passed as retries to downloadFile, which allows up to four attempts per file.
constexpr int kRetries = 3;
const std::string kInfoName = "wlan_update_v2";

#ifdef _WIN32
const char kSeparator = '\\';
#else
const char kSeparator = '/';
#endif

std::optional<std::string> readWhole(const std::string& path) {
    // Only a failed open yields nullopt; the loop stops at the first fread that returns no bytes.
    platform::FileCloser file(platform::openLocalFile(path, "rb"));
    if (!file.get()) return std::nullopt;
    std::string text;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        text.append(chunk, got);
    return text;
}

// Deletes `to` and moves `from` there.
bool replaceFile(const std::string& from, const std::string& to) {
    // The && means nothing is renamed when the removal reports failure.
    return platform::removeLocalFile(to) && platform::renameLocalFile(from, to);
}

class Check {
  public:
    Check(const CheckSetup& setup, const platform::HttpClientFactory& clients, CheckHost& host)
        : setup_(setup), host_(host) {
        download_.clients = clients;
        // These lambdas hold host by reference, so the host must outlive the check;
        // runFirmwareCheck keeps both within one call.
        download_.closing = [&host] { return host.closing(); };
        download_.log = [&host](const std::string& line) { host.log(line); };
    }

    CheckResult run() {
        const std::string infoUrl = address(setup_.infoFolder + kInfoName + ".zip");
        const std::string infoZip = local(kInfoName + ".zip");
        if (!fetch(infoUrl, infoZip, "Fail to download : ")) {
            host_.checkEnded("Check_Msg3");
            return {};
        }
        const UpdateInfo info = readInfo(infoZip);
        if (info.verdict != InfoVerdict::Newer) {
            host_.log("GetDownloadInfoFromFTP() Fails");
            // Latest gets Check_Msg4; every other verdict but Newer gets the same key as a failed
            // download.
            host_.checkEnded(info.verdict == InfoVerdict::Latest ? "Check_Msg4" : "Check_Msg3");
            return {};
        }
        return fetchImage(info);
    }

  private:
    std::string address(const std::string& path) const { return "http://" + setup_.server + path; }
    std::string local(const std::string& name) const {
        return setup_.localFolder + kSeparator + name;
    }

    bool fetch(const std::string& url, const std::string& path, const std::string& failure) {
        const bool fetched = downloadFile(download_, url, path, kRetries);
        host_.log((fetched ? "Success to download : " : failure) + url);
        return fetched;
    }

    UpdateInfo readInfo(const std::string& infoZip) {
        const std::string infoText = local(kInfoName + ".txt");
        // The downloaded archive is renamed to .txt, not unpacked, and then read whole.
        const auto text =
            replaceFile(infoZip, infoText) ? readWhole(infoText) : std::optional<std::string>();
        if (!text) {
            host_.log("Cannot Open File at " + infoText);
            return {};
        }
        return readUpdateInfo(*text, setup_.model, setup_.currentVersion, infoText,
                              [this](const std::string& line) { host_.log(line); });
    }

    // The version passed the reader's check, so it forms no path of its own.
    CheckResult fetchImage(const UpdateInfo& info) {
        // This is called before the image download, so the page reacts even if that download then
        // fails.
        host_.newerFirmwareFound(info.model, info.firmware);
        const std::string name = info.model + "_" + info.firmware;
        const std::string url = address(setup_.firmwareFolder + name + ".zip");
        const std::string zip = local(name + ".zip");
        if (!fetch(url, zip, "Fails to download : ")) {
            host_.checkEnded("Check_Error2");
            return {};
        }
        CheckResult result;
        // The image archive is renamed, not unpacked, to <model>_<version>.trx; imageReady reports
        // only whether that rename succeeded.
        result.imagePath = local(name + ".trx");
        result.imageReady = replaceFile(zip, result.imagePath);
        host_.checkEnded(result.imageReady ? "" : "Check_Error2");
        return result;
    }

    const CheckSetup& setup_;
    CheckHost& host_;
    DownloadSetup download_;
};

} // namespace

CheckResult runFirmwareCheck(const CheckSetup& setup, const platform::HttpClientFactory& clients,
                             CheckHost& host) {
    return Check(setup, clients, host).run();
}

} // namespace firmware
