#pragma once
// firmware-check and firmware-upload: the utility's firmware engine from the command line.
#include "Options.h"
#include "platform/HttpClient.h"

#include <functional>
#include <optional>
#include <string>

struct FirmwareRun {
    const Options& options;
    platform::HttpClientFactory clients;
    // The router's firmware version (get_version), nullopt when it cannot be read.
    std::function<std::optional<std::string>()> routerVersion;
    // After the upload: the version of the router once it is back (logged in again with the
    // supervisor code), nullopt while it is not.
    std::function<std::optional<std::string>()> versionAfterRestart;
    std::function<void(const std::string& line)> log;
};

int FirmwareCheck(const FirmwareRun& run);
int FirmwareUpload(const FirmwareRun& run);
