/*
 * Downloads one file over plain HTTP with resume. Downloader::run repeats a HEAD request to learn
 * status and length, follows redirects by replacing url_, and calls get to request only the bytes
 * the local file lacks. A partial file survives between attempts of one run, so each retry
 * continues where the last one stopped, but run deletes any older file before the first attempt.
 * The DownloadSetup is held by reference and read on every request.
 */
#include "firmware/Download.h"

#include "platform/LocalFile.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

namespace firmware {

namespace {

// Redirects are counted apart from failures; after five have been followed, a further redirect
// counts as a failed attempt.
constexpr int kMaxRedirects = 5;

// Each pair is the label written to the log and the header name looked up.
const std::pair<const char*, const char*> kLoggedHeaders[] = {{"ContentType", "Content-Type"},
                                                              {"ContentLength", "Content-Length"},
                                                              {"Date", "Date"},
                                                              {"Server", "Server"},
                                                              {"Connection", "Connection"},
                                                              {"Location", "Location"}};

struct HeadAnswer {
    // The default kind is Failed, so an answer returned before any check stands for a request that
    // did not complete.
    enum Kind { Failed, Ready, Redirect, Refused } kind = Failed;
    std::optional<uint64_t> length;
    std::string location;
};

std::string statusLine(const std::string& header) {
    return header.substr(0, header.find_first_of("\r\n"));
}

std::optional<uint64_t> contentLength(const std::string& header) {
    const std::string text = platform::headerValue(header, "Content-Length");
    // Anything but bare digits, such as "-1" or " 12", leaves the length unknown.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::strtoull(text.c_str(), nullptr, 10);
}

// "http://host[:port]" of an absolute address.
std::string originOf(const std::string& url) {
    const size_t path = url.find('/', 7);
    return path == std::string::npos ? url : url.substr(0, path);
}

// The address a redirect names, or "" when it leaves plain HTTP.
std::string redirectTarget(const std::string& from, const std::string& location) {
    if (location.compare(0, 7, "http://") == 0) return location;
    if (!location.empty() && location[0] == '/') return originOf(from) + location;
    return "";
}

class Downloader {
  public:
    Downloader(const DownloadSetup& setup, std::string url, std::string localPath)
        : setup_(setup), url_(std::move(url)), localPath_(std::move(localPath)) {}

    bool run(int retries) {
        platform::removeLocalFile(localPath_);
        int redirects = 0;
        // failures counts attempts after the first, so retries = 3 allows four rounds; redirects
        // do not add to it.
        for (int failures = 0;;) {
            if (setup_.closing()) return false;
            setup_.log("IdHTTP1->Disconnect() Start");
            setup_.log("IdHTTP1->Disconnect() End");
            const HeadAnswer head = askHead();
            if (setup_.closing()) return false;
            if (head.kind == HeadAnswer::Failed) {
                setup_.log("To Error Page");
                return false;
            }
            // A redirect beyond the limit falls through to the failure count below, as a Refused
            // answer or a failed GET does.
            if (head.kind == HeadAnswer::Redirect && redirects < kMaxRedirects) {
                ++redirects;
                url_ = head.location;
                continue;
            }
            if (head.kind == HeadAnswer::Ready && get(head.length)) {
                setup_.log("HttpDownLoad Success");
                return true;
            }
            if (setup_.closing()) return false;
            if (failures == retries) {
                setup_.log("To Get Error Page");
                return false;
            }
            ++failures;
            setup_.log("IdHTTP1->Get() Failed and retry : " + std::to_string(failures));
        }
    }

  private:
    platform::HttpRequest request(const std::string& method) const {
        platform::HttpRequest r;
        r.method = method;
        r.url = url_;
        // Only connect and read time-outs are set; no total time-out is given.
        r.connectTimeoutMs = setup_.timeoutMs;
        r.readTimeoutMs = setup_.timeoutMs;
        return r;
    }

    HeadAnswer askHead() {
        setup_.log("IdHTTP1->Head() Start");
        const platform::HttpResponse response = setup_.clients()->send(request("HEAD"));
        setup_.log("IdHTTP1->Head() End");
        HeadAnswer answer;
        if (response.failure != platform::HttpFailure::None) return answer;
        const std::string& header = response.header;
        if (response.status == 200) {
            answer.kind = HeadAnswer::Ready;
            answer.length = contentLength(header);
            setup_.log("ResponseText : " + statusLine(header));
            for (const auto& [label, name] : kLoggedHeaders)
                setup_.log(std::string(label) + " : " + platform::headerValue(header, name));
            return answer;
        }
        const std::string target = redirectTarget(url_, platform::headerValue(header, "Location"));
        // Any status other than 200, or a 3xx with a usable Location, is Refused, and run counts
        // that as a failed attempt.
        const bool redirect = response.status >= 300 && response.status < 400 && !target.empty();
        answer.kind = redirect ? HeadAnswer::Redirect : HeadAnswer::Refused;
        answer.location = target;
        setup_.log("ResponseText : " + statusLine(header));
        return answer;
    }

    // Asks for the bytes a previous attempt did not bring; true when the file is whole.
    bool get(const std::optional<uint64_t>& length) {
        const uint64_t have = platform::localFileSize(localPath_).value_or(0);
        // A file already made whole by an earlier attempt needs no request at all.
        if (length && have == *length) return true;
        if (length && have > *length) {
            // Longer than the file now is: not a part of it.
            platform::removeLocalFile(localPath_);
            return false;
        }
        platform::HttpRequest r = request("GET");
        r.responseFile = localPath_;
        // For example, a length of 1000 with 400 bytes on disk asks for "bytes=400-999". With no
        // known length, or a length of 0, no Range is sent.
        if (length && *length > 0)
            r.headers.emplace_back("Range", "bytes=" + std::to_string(have) + "-" +
                                                std::to_string(*length - 1));
        setup_.log("IdHTTP1->Get() Start");
        const platform::HttpResponse response = setup_.clients()->send(r);
        setup_.log("IdHTTP1->Get() End");
        const bool resumed = response.status == 206;
        // The status is checked before the transport failure, so a 206 whose range does not match
        // deletes the file even when the transfer also failed.
        if (response.status != 200 && !resumed) return false;
        if (resumed && !rangeStartsAt(response.header, have)) {
            // The bytes went on the end of a file they do not continue: start again from 0.
            platform::removeLocalFile(localPath_);
            return false;
        }
        if (response.failure != platform::HttpFailure::None) return false;
        const uint64_t now = platform::localFileSize(localPath_).value_or(0);
        // When the length is unknown, any 200 or 206 that completed counts as whole.
        return !length || now == *length;
    }

    static bool rangeStartsAt(const std::string& header, uint64_t offset) {
        const std::string range = platform::headerValue(header, "Content-Range");
        const std::string prefix = "bytes " + std::to_string(offset) + "-";
        // For example, offset 400 matches "bytes 400-999/1000"; an empty value never matches.
        return range.compare(0, prefix.size(), prefix) == 0;
    }

    const DownloadSetup& setup_;
    std::string url_;
    std::string localPath_;
};

} // namespace

bool downloadFile(const DownloadSetup& setup, const std::string& url, const std::string& localPath,
                  int retries) {
    return Downloader(setup, url, localPath).run(retries);
}

} // namespace firmware
