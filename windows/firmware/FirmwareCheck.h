#pragma once
// The firmware check: fetches the update information file from the download server, reads it and,
// when it offers newer firmware for the router, fetches that image. Runs on a worker thread; the
// page hears of it through CheckHost and shows texts by their catalogue key.
#include "platform/HttpClient.h"

#include <string>

namespace firmware {

// The router's model name, as images and the update information file name it.
extern const char* const kRouterModel;
// The maker's download server, when the settings name no other.
extern const char* const kDownloadHost;
extern const char* const kReleaseFolder;  // the information file's folder
extern const char* const kFirmwareFolder; // the images' folder
extern const char* const kTestFolder;     // both, for "Check(test)"

struct CheckSetup {
    std::string server = kDownloadHost; // host or host:port
    std::string infoFolder = kReleaseFolder;
    std::string firmwareFolder = kFirmwareFolder;
    std::string localFolder;    // the system's temporary folder, without a trailing separator
    std::string model;          // the router's model name
    std::string currentVersion; // the router's firmware version, "a.b.c.d"
};

class CheckHost {
  public:
    virtual ~CheckHost() = default;
    virtual bool closing() const = 0;
    virtual void log(const std::string& line) = 0;
    // The check's animation stops; its label shows the catalogue text (empty key: no text).
    virtual void checkEnded(const std::string& catalogueKey) = 0;
    // Newer firmware exists and is about to be fetched: the notification timer stops and the
    // site survey window closes.
    virtual void newerFirmwareFound(const std::string& model, const std::string& version) = 0;
};

struct CheckResult {
    bool imageReady = false;
    std::string imagePath; // the fetched image, "<model>_<version>.trx" in the local folder
};

// Ends with exactly one checkEnded call.
CheckResult runFirmwareCheck(const CheckSetup& setup, const platform::HttpClientFactory& clients,
                             CheckHost& host);

} // namespace firmware
