#pragma once
// Uploads a firmware image to the router's /upgrade.cgi as multipart/form-data: the image is
// checked before anything else happens, the body is streamed from the file and progress follows
// the bytes sent. The upload fails at once only when the router refused it (4xx, 5xx) or the body
// did not go out whole; once it did, a router that drops the connection or says nothing while it
// writes the image and restarts has not failed. Whether it took the image shows only when it
// comes back (UpdateCompletion).
#include "platform/HttpClient.h"

#include <cstdint>
#include <string>

namespace firmware {

struct UploadPlan {
    std::string imageVersion; // from the image header, "a.b.c.d"
    uint64_t bodySize = 0;    // the progress bar's maximum
    uint32_t seconds = 0;     // how long the router may take to come back
    uint32_t tickMs = 0;      // the progress notice's firmware timer interval
};

class UploadHost {
  public:
    virtual ~UploadHost() = default;
    virtual bool closing() const = 0;
    virtual void log(const std::string& line) = 0;
    // The file is missing, unreadable or no image for this router: nothing else happened.
    virtual void imageRefused(const std::string& catalogueKey) = 0;
    // The image is good: timers stop, windows close and the progress notice starts.
    virtual void uploadStarting(const UploadPlan& plan) = 0;
    virtual void uploadProgress(uint64_t sent, uint64_t total) = 0;
    // The router refused the upload or the body did not go out: the update is over.
    virtual void uploadFailed(const std::string& errorText) = 0;
    // The whole image went out; the progress notice now waits for the router to come back.
    // `answer` is the router's answer, or what ended the exchange when none came.
    virtual void uploadDelivered(const std::string& answer) = 0;
};

struct UploadSetup {
    std::string routerHost;    // host or host:port, as the adapter reports it
    std::string model;         // the router's model name
    std::string firmwareLabel; // the firmware version the page shows
    std::string boundary;      // of the multipart body; empty: one made for this upload
    unsigned timeoutMs = 20000;
};

// True when the whole image went out and the router did not refuse it.
bool uploadFirmware(const UploadSetup& setup, const std::string& imagePath,
                    const platform::HttpClientFactory& clients, UploadHost& host);

} // namespace firmware
