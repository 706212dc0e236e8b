/*
 * Checks a firmware image against the router's model, builds a streamed multipart body from it and
 * posts it to the router, telling an UploadHost about each stage. The header is read and matched
 * first, and only then does the host get uploadStarting with a plan sized from the image. Progress
 * callbacks follow while the HTTP client pulls the body. The callback also records whether the
 * last report covered every byte, and that flag decides whether a transport failure still counts
 * as delivered.
 */
#include "firmware/FirmwareUpload.h"

#include "firmware/ImageHeader.h"
#include "firmware/MultipartImage.h"
#include "firmware/UploadBudget.h"
#include "platform/LocalFile.h"
#include "platform/Threads.h"

#include <cstdint>
#include <cstdio>

#include <optional>

namespace firmware {

namespace {

std::optional<std::string> readHeader(const std::string& path) {
    platform::FileCloser file(platform::openLocalFile(path, "rb"));
    if (!file.get()) return std::nullopt;
    std::string header(kImageHeaderSize, '\0');
    // fread may return fewer bytes than asked for a short file; shrinking to that count lets
    // imageVersion refuse a short header instead of reading zero padding.
    header.resize(std::fread(&header[0], 1, header.size(), file.get()));
    return header;
}

std::string failureText(const platform::HttpResponse& response) {
    if (response.failure != platform::HttpFailure::None) return response.errorText;
    const std::string& header = response.header;
    // With no transport failure, the text is the header's first line, everything before the first
    // \r or \n.
    return header.substr(0, header.find_first_of("\r\n"));
}

// A new one per upload: an image that happens to hold one does not fail every time.
std::string freshBoundary() {
    char text[40];
    // A 20-character prefix plus two 8-digit hex values makes 36 characters, which fits the
    // 40-byte buffer with its terminator.
    std::snprintf(text, sizeof text, "----PathwiseFirmware%08x%08x", platform::realTickCount(),
                  static_cast<unsigned>(reinterpret_cast<uintptr_t>(&text)));
    return text;
}

} // namespace

bool uploadFirmware(const UploadSetup& setup, const std::string& imagePath,
                    const platform::HttpClientFactory& clients, UploadHost& host) {
    // An empty path, an unreadable file, a wrong model or a body that cannot be opened all end in
    // the same imageRefused below.
    const auto header = imagePath.empty() ? std::nullopt : readHeader(imagePath);
    const auto version = header ? imageVersion(*header, setup.model) : std::nullopt;
    auto body =
        version ? MultipartImage::open(imagePath, setup.firmwareLabel,
                                       setup.boundary.empty() ? freshBoundary() : setup.boundary)
                : nullptr;
    if (!body) {
        host.imageRefused("Mesg_UpgradeFW3");
        return false;
    }
    UploadPlan plan;
    plan.imageVersion = *version;
    plan.bodySize = body->size();
    // The wait and tick are sized from the image alone, while bodySize, the gauge maximum, counts
    // the form fields too.
    plan.seconds = uploadSeconds(body->imageSize());
    plan.tickMs = progressTickMs(body->imageSize());
    host.uploadStarting(plan);

    platform::HttpRequest request;
    request.method = "POST";
    request.url = "http://" + setup.routerHost + "/upgrade.cgi";
    request.connectTimeoutMs = setup.timeoutMs;
    request.readTimeoutMs = setup.timeoutMs;
    request.headers.emplace_back("Content-Type", body->contentType());
    request.bodySource = std::move(body);
    bool wentOut = false;
    request.progress = [&host, &wentOut](uint64_t sent, uint64_t total) {
        // Each call overwrites the flag, so it holds whether the latest report, not any earlier
        // one, reached the total.
        wentOut = sent == total;
        host.uploadProgress(sent, total);
        return !host.closing();
    };
    host.log("Upgrade FW : " + request.url);
    const platform::HttpResponse response = clients()->send(request);
    const bool answered = response.failure == platform::HttpFailure::None;
    // Any answer below 400 counts as delivered, redirects included.
    if (answered && response.status < 400) {
        host.uploadDelivered(response.body);
        return true;
    }
    const std::string error = failureText(response);
    host.log("TarnsferFW fail::" + error);
    // The router is writing the image and restarting: the notice follows it from here.
    if (!answered && wentOut && response.failure != platform::HttpFailure::Stopped) {
        host.uploadDelivered(error);
        return true;
    }
    host.uploadFailed(error);
    return false;
}

} // namespace firmware
