#pragma once
// Fetches one file from the download server into a local file: HEAD for its length, then GET of
// the byte range still missing, with a limited number of retries.
#include "platform/HttpClient.h"

#include <functional>
#include <string>

namespace firmware {

struct DownloadSetup {
    platform::HttpClientFactory clients;
    std::function<bool()> closing; // true while the utility closes: give up between steps
    std::function<void(const std::string& line)> log;
    unsigned timeoutMs = 20000;
};

// True when `localPath` holds the whole file. A HEAD that fails ends it at once; a HEAD answered
// with anything but 200 and a failed or short GET count as failed attempts, `retries` more than
// the first. A redirect is followed (plain HTTP only, a few hops). A retry asks only for the
// bytes still missing.
bool downloadFile(const DownloadSetup& setup, const std::string& url, const std::string& localPath,
                  int retries);

} // namespace firmware
