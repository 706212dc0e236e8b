// libcurl behind HttpClient, for the utility's code on Linux and the command-line client.
#include "platform/http/ResponseSink.h"
#include "platform/http/SystemHttp.h"

#include <cerrno>
#include <curl/curl.h>
#include <memory>

namespace platform {

namespace {

struct Receiving {
    CURL* curl;
    ResponseSink& sink;
};

size_t receive(char* data, size_t size, size_t count, void* target) {
    auto& receiving = *static_cast<Receiving*>(target);
    long status = 0;
    curl_easy_getinfo(receiving.curl, CURLINFO_RESPONSE_CODE, &status);
    return receiving.sink.write(static_cast<int>(status), data, size * count) ? size * count : 0;
}

struct Sending {
    BodySource& source;
    const HttpProgress& progress;
    uint64_t sent = 0;
    bool stopped = false;
};

// Progress counts the bytes handed to the connection, so it moves as the upload goes out.
size_t supply(char* buffer, size_t size, size_t count, void* target) {
    auto& sending = *static_cast<Sending*>(target);
    if (sending.progress && !sending.progress(sending.sent, sending.source.size())) {
        sending.stopped = true;
        return CURL_READFUNC_ABORT;
    }
    size_t produced = 0;
    if (!sending.source.read(buffer, size * count, produced)) return CURL_READFUNC_ABORT;
    sending.sent += produced;
    // curl asks no more once the length is reached: the whole body is reported here.
    if (sending.sent == sending.source.size() && sending.progress)
        sending.progress(sending.sent, sending.source.size());
    return produced;
}

// Keeps only the last header block, so that a "100 Continue" does not hide the real reply.
size_t appendHeaderLine(char* data, size_t size, size_t count, void* target) {
    auto& header = *static_cast<std::string*>(target);
    const std::string line(data, size * count);
    if (line.compare(0, 5, "HTTP/") == 0) header.clear();
    header += line;
    return size * count;
}

// The texts the channel's log looks for: the classic socket layer's own wording.
std::string errorText(CURL* curl, CURLcode code) {
    std::string text;
    long osError = 0;
    curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &osError);
    double connectTime = 0;
    curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME, &connectTime);
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        text = connectTime > 0 ? "Read timed out." : "Connect timed out.";
        break;
    case CURLE_COULDNT_CONNECT:
        text = osError == ECONNREFUSED ? "Socket Error # 10061 Connection refused."
                                       : "Socket Error # " + std::to_string(osError);
        break;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
        text = "Connection Closed Gracefully.";
        break;
    default:
        break;
    }
    const std::string curlText = curl_easy_strerror(code);
    return text.empty() ? curlText : text + " (" + curlText + ")";
}

class CurlHttpClient : public HttpClient {
  public:
    HttpResponse send(const HttpRequest& request) override {
        HttpResponse response;
        CURL* curl = curl_easy_init();
        if (!curl) {
            response.failure = HttpFailure::Transport;
            response.errorText = "libcurl could not start";
            return response;
        }
        curl_slist* headers = nullptr;
        for (const auto& [name, value] : request.headers)
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        headers = curl_slist_append(headers, "Expect:");

        curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        ResponseSink sink(request, response);
        Receiving receiving{curl, sink};
        std::unique_ptr<Sending> sending;
        if (request.method == "HEAD") {
            curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        } else if (request.bodySource) {
            sending.reset(new Sending{*request.bodySource, request.progress});
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request.bodySource->size()));
            curl_easy_setopt(curl, CURLOPT_READFUNCTION, supply);
            curl_easy_setopt(curl, CURLOPT_READDATA, sending.get());
        } else if (request.method == "POST") {
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        }
        curl_easy_setopt(curl, CURLOPT_HTTP_VERSION,
                         request.http10 ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(request.connectTimeoutMs));
        // The read time-out is a silence: no byte for that long (curl counts whole seconds).
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME,
                         static_cast<long>((request.readTimeoutMs + 999) / 1000));
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendHeaderLine);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.header);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiving);

        const CURLcode code = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (sending && sending->stopped) {
            response.failure = HttpFailure::Stopped;
            response.errorText = "stopped";
        } else if (code == CURLE_OK && !sink.finish(response.status)) {
            response.failure = HttpFailure::ResultUnread;
            response.errorText = "the reply could not be written to " + request.responseFile;
        } else if (code != CURLE_OK) {
            // Once a status line arrived, the reply came but could not be read whole.
            response.failure = status != 0 ? HttpFailure::ResultUnread : HttpFailure::Transport;
            response.errorText = errorText(curl, code);
        }
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
        return response;
    }
};

} // namespace

HttpClientFactory systemHttpClients() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)started;
    return [] { return std::unique_ptr<HttpClient>(new CurlHttpClient); };
}

} // namespace platform
