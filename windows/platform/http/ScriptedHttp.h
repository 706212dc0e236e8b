#pragma once
// A scripted HTTP peer for unit tests: answers requests from a queue of replies (or a handler)
// and records every request. Clients made by its factory share the script; safe across threads.
// Like the real clients it reads a streamed body piece by piece (reporting progress; the record
// holds the bytes in `body`) and writes a 2xx reply's body into the request's file.
#include "platform/HttpClient.h"
#include "platform/Threads.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

class ScriptedHttp {
  public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    // Replies in order; when the queue is empty a request fails as a refused connection. A queued
    // transport failure is a connection that was never made: a streamed body is not read. (A
    // handler's answer comes after the body went out.)
    void queue(HttpResponse response);
    void queueOk(const std::string& body, const std::string& extraHeaderLines = "");
    void queueTransportError(const std::string& errorText);
    // Answers every request not served by the queue.
    void setHandler(Handler handler);
    // Every answer takes `ms`, spent in `wait` on the sending thread (the kit's clock in form
    // tests, so that timers and input come due while an exchange is under way). 0: at once.
    // Like a silent router: the request's deadlines end a longer wait as a time-out, and its
    // cancel question is asked on the way. A reply body past the request's cap is cut.
    void setLatency(uint32_t ms, std::function<void(uint32_t ms)> wait);

    HttpClientFactory factory();
    std::vector<HttpRequest> requests() const;
    size_t requestCount() const;
    void clearRequests();

    // "HTTP/1.0 200 OK" and the header lines a router sends, CR LF separated.
    static HttpResponse ok(const std::string& body, const std::string& extraHeaderLines = "");
    static HttpResponse status(int code, const std::string& reason, const std::string& body = "");

  private:
    HttpResponse answer(const HttpRequest& request);
    HttpResponse reply(const HttpRequest& request);
    static std::optional<HttpResponse> silence(const HttpRequest& request, uint32_t latency,
                                               const std::function<void(uint32_t)>& wait);

    mutable Lock lock_;
    std::deque<HttpResponse> replies_;
    Handler handler_;
    uint32_t latencyMs_ = 0;
    std::function<void(uint32_t)> wait_;
    std::vector<HttpRequest> requests_;
};

} // namespace platform
