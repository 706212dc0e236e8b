// libcurl behind HttpClient, for the utility's code on Linux and the command-line client.
#include "platform/Threads.h"
#include "platform/http/ExchangeDeadlines.h"
#include "platform/http/ResponseSink.h"
#include "platform/http/SystemHttp.h"

#include <algorithm>
#include <cerrno>
#include <curl/curl.h>
#include <memory>

namespace platform {

namespace {

// How often the exchange looks at its deadlines and at the caller's cancel question.
constexpr int kCheckMs = 50;

// Context for the write callback: each body piece goes to the sink with the status seen so far and
// counts as activity for the deadlines.
struct Receiving {
    CURL* curl;
    ResponseSink& sink;
    ExchangeDeadlines& deadlines;
    bool refused = false; // the sink refused a piece: the response holds why
};

// Returning fewer bytes than given makes curl stop the transfer. refused records that the stop
// came from the sink, so send keeps the sink's reason rather than curl's.
size_t receive(char* data, size_t size, size_t count, void* target) {
    auto& receiving = *static_cast<Receiving*>(target);
    receiving.deadlines.activity(realTickCount());
    long status = 0;
    // The status is read for each piece because the sink is told which status the body belongs to.
    curl_easy_getinfo(receiving.curl, CURLINFO_RESPONSE_CODE, &status);
    if (receiving.sink.write(static_cast<int>(status), data, size * count)) return size * count;
    receiving.refused = true;
    return 0;
}

// Context for the read callback of a streamed upload; sent counts the bytes handed to curl, and
// stopped separates a progress stop from a failed read.
struct Sending {
    BodySource& source;
    const HttpProgress& progress;
    ExchangeDeadlines& deadlines;
    uint64_t sent = 0;
    bool stopped = false;
};

// Progress counts the bytes handed to the connection, so it moves as the upload goes out.
size_t supply(char* buffer, size_t size, size_t count, void* target) {
    auto& sending = *static_cast<Sending*>(target);
    sending.deadlines.activity(realTickCount());
    if (sending.progress && !sending.progress(sending.sent, sending.source.size())) {
        sending.stopped = true;
        // CURL_READFUNC_ABORT makes curl end the transfer as aborted.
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

// Context for the header callback: the header text being built and the deadlines to mark activity
// on.
struct HeaderLines {
    std::string& header;
    ExchangeDeadlines& deadlines;
};

// Keeps only the last header block, so that a "100 Continue" does not hide the real reply.
size_t appendHeaderLine(char* data, size_t size, size_t count, void* target) {
    auto& lines = *static_cast<HeaderLines*>(target);
    lines.deadlines.activity(realTickCount());
    std::string& header = lines.header;
    const std::string line(data, size * count);
    // A status line starts a new block, so after "HTTP/1.1 100 Continue" and then "HTTP/1.1 200
    // OK" only the 200 block remains.
    if (line.compare(0, 5, "HTTP/") == 0) header.clear();
    header += line;
    return size * count;
}

// The texts the channel's log looks for: the classic socket layer's own wording.
std::string errorText(CURL* curl, CURLcode code) {
    std::string text;
    long osError = 0;
    curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &osError);
    switch (code) {
    case CURLE_COULDNT_CONNECT:
        // Any other connect failure shows the raw OS error number.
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
    // curl's own description always appears: alone when no classic wording applies, or else in
    // parentheses after that wording.
    return text.empty() ? curlText : text + " (" + curlText + ")";
}

// How a transfer driven by perform() ended.
struct Ending {
    // code stays CURLE_OK when the loop ended by a cancel or a deadline.
    CURLcode code = CURLE_OK;
    std::string expired; // the deadline that passed
    bool cancelled = false;
};

// Drives the transfer in short steps, so that our own deadlines and the caller's cancel
// question are looked at while nothing arrives.
Ending perform(CURL* curl, const HttpRequest& request, ExchangeDeadlines& deadlines) {
    Ending ending;
    // The multi interface is used here only so that each wait can be bounded in time; it drives
    // this one easy handle.
    CURLM* multi = curl_multi_init();
    if (!multi) {
        ending.code = CURLE_OUT_OF_MEMORY;
        return ending;
    }
    curl_multi_add_handle(multi, curl);
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            // A failure of the multi interface is reported as a receive error, which errorText
            // words as a closed connection.
            ending.code = CURLE_RECV_ERROR;
            break;
        }
        if (running == 0) {
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left))
                if (message->msg == CURLMSG_DONE) ending.code = message->data.result;
            break;
        }
        curl_off_t connectTime = 0;
        curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connectTime);
        const uint32_t now = realTickCount();
        // A nonzero connect time means the connection is up, so the deadlines are told it is
        // connected, again on each later pass.
        if (connectTime > 0) deadlines.connected(now);
        // Cancel is checked before the deadlines, so when both happen in the same pass the result
        // is cancelled.
        if (request.cancelled && request.cancelled()) {
            ending.cancelled = true;
            break;
        }
        ending.expired = deadlines.expired(now);
        if (!ending.expired.empty()) break;
        // Waits at most kCheckMs, or less if a deadline comes sooner: with 20 ms to the next
        // deadline the poll waits 20 ms, and it returns early on socket activity.
        const int wait = static_cast<int>(std::min<uint32_t>(kCheckMs, deadlines.untilNext(now)));
        curl_multi_poll(multi, nullptr, 0, wait, nullptr);
    }
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    return ending;
}

class CurlHttpClient : public HttpClient {
  public:
    // Builds one easy handle per request, runs it through perform, and turns how it ended into the
    // response's failure, status and text; the header list and handle are freed before returning.
    HttpResponse send(const HttpRequest& request) override {
        HttpResponse response;
        CURL* curl = curl_easy_init();
        if (!curl) {
            response.failure = HttpFailure::Transport;
            response.errorText = "libcurl could not start";
            return response;
        }
        ExchangeDeadlines deadlines(request, realTickCount());
        curl_slist* headers = nullptr;
        for (const auto& [name, value] : request.headers)
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        // An empty Expect: header stops curl from sending "Expect: 100-continue" and waiting on it
        // before the body.
        headers = curl_slist_append(headers, "Expect:");

        curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // No proxy is ever used, whatever the environment says.
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        ResponseSink sink(request, response);
        Receiving receiving{curl, sink, deadlines};
        // Exists only for streamed bodies; curl keeps its address from READDATA until the transfer
        // ends within this call.
        std::unique_ptr<Sending> sending;
        // HEAD asks for no body. A body source streams through supply with its size given in
        // advance. request.body is sent only for a POST with no body source.
        if (request.method == "HEAD") {
            curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        } else if (request.bodySource) {
            sending.reset(new Sending{*request.bodySource, request.progress, deadlines});
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request.bodySource->size()));
            curl_easy_setopt(curl, CURLOPT_READFUNCTION, supply);
            curl_easy_setopt(curl, CURLOPT_READDATA, sending.get());
        } else if (request.method == "POST") {
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            // curl reads POSTFIELDS in place without copying, so request.body must stay unchanged
            // until send returns.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        }
        curl_easy_setopt(curl, CURLOPT_HTTP_VERSION,
                         request.http10 ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1);
        HeaderLines headerLines{response.header, deadlines};
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendHeaderLine);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &headerLines);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiving);

        const Ending ending = perform(curl, request, deadlines);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // Once a status line arrived, the reply came but could not be read whole.
        const HttpFailure cutShort =
            status != 0 ? HttpFailure::ResultUnread : HttpFailure::Transport;
        // The order decides which reason wins when several apply: cancel, then an expired
        // deadline, then a progress stop, then a sink refusal, and only then curl's own code.
        if (ending.cancelled) {
            response.failure = HttpFailure::Cancelled;
            response.errorText = "cancelled";
        } else if (!ending.expired.empty()) {
            response.failure = cutShort;
            response.errorText = ending.expired;
        } else if (sending && sending->stopped) {
            response.failure = HttpFailure::Stopped;
            response.errorText = "stopped";
        } else if (receiving.refused) {
            // The sink filled in why.
        } else if (ending.code == CURLE_OK) {
            // Only a transfer that succeeded in full lets the sink finish the body.
            sink.finish(response.status);
        } else {
            response.failure = cutShort;
            response.errorText = errorText(curl, ending.code);
        }
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
        return response;
    }
};

} // namespace

HttpClientFactory systemHttpClients() {
    // The function-local static makes curl_global_init run once, on the first call, before any
    // client is made.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)started;
    return [] { return std::unique_ptr<HttpClient>(new CurlHttpClient); };
}

} // namespace platform
