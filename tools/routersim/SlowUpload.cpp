/*
 * Reads the upload delay from the shared state under the core lock, then gathers an upload body
 * while sleeping that delay once per full 64 KiB received.
 */
#include "SlowUpload.h"

#include <chrono>
#include <thread>

namespace routersim {

int uploadAcceptDelay(SimCore& core) {
    std::lock_guard<std::mutex> guard(core.lock);
    return core.state.settings.upload_accept_delay_ms;
}

std::string readUpload(const httplib::ContentReader& reader, int delayMsPer64KiB) {
    constexpr size_t kPiece = 64 * 1024;
    std::string body;
    size_t sincePause = 0;
    reader([&](const char* data, size_t length) {
        body.append(data, length);
        sincePause += length;
        // The remainder carries over to the next chunk: a 100 KiB chunk pauses once and keeps 36
        // KiB.
        for (; delayMsPer64KiB > 0 && sincePause >= kPiece; sincePause -= kPiece)
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMsPer64KiB));
        return true;
    });
    return body;
}

} // namespace routersim
