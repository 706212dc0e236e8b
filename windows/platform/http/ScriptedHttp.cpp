/*
 * Fakes an HTTP peer for tests. Each client from factory() forwards to answer(), which records the
 * request, reading a streamed body into its body field. reply() then waits out the configured
 * latency under the request's deadlines and cancel check, and takes the next queued reply or else
 * the handler's. The body is finally passed through a ResponseSink the way the real clients do it.
 * The queue, handler, latency and record share one lock, which is released while the body is
 * pumped, the latency waited out, or the handler run.
 */
#include "platform/http/ScriptedHttp.h"

#include "platform/http/BodyPump.h"
#include "platform/http/ResponseSink.h"

#include <algorithm>
#include <string>

namespace platform {

namespace {

class ScriptedClient : public HttpClient {
  public:
    explicit ScriptedClient(std::function<HttpResponse(const HttpRequest&)> answer)
        : answer_(std::move(answer)) {}
    HttpResponse send(const HttpRequest& request) override { return answer_(request); }

  private:
    std::function<HttpResponse(const HttpRequest&)> answer_;
};

} // namespace

void ScriptedHttp::queue(HttpResponse response) {
    ScopedLock hold(lock_);
    replies_.push_back(std::move(response));
}

void ScriptedHttp::queueOk(const std::string& body, const std::string& extraHeaderLines) {
    queue(ok(body, extraHeaderLines));
}

void ScriptedHttp::queueTransportError(const std::string& errorText) {
    HttpResponse response;
    response.failure = HttpFailure::Transport;
    response.errorText = errorText;
    queue(response);
}

void ScriptedHttp::setHandler(Handler handler) {
    ScopedLock hold(lock_);
    handler_ = std::move(handler);
}

void ScriptedHttp::setLatency(uint32_t ms, std::function<void(uint32_t)> wait) {
    ScopedLock hold(lock_);
    latencyMs_ = ms;
    wait_ = std::move(wait);
}

HttpClientFactory ScriptedHttp::factory() {
    // Each client captures `this`, so the ScriptedHttp has to outlive every client the factory
    // made.
    return [this] {
        return std::unique_ptr<HttpClient>(
            new ScriptedClient([this](const HttpRequest& request) { return answer(request); }));
    };
}

HttpResponse ScriptedHttp::answer(const HttpRequest& sent) {
    HttpRequest request = sent;
    bool refusedAtOnce = false;
    {
        ScopedLock hold(lock_);
        // The front reply is only peeked here, and reply() still pops it: a queued transport
        // failure means the connection was never made, so a streamed body is left unread.
        refusedAtOnce = !replies_.empty() && replies_.front().failure == HttpFailure::Transport;
    }
    if (request.bodySource && !refusedAtOnce) {
        HttpResponse failure;
        // Pumps from `sent`, whose source and progress are the caller's, while the copy collects
        // the bytes so the record shows them in body.
        const bool whole = pumpBody(
            sent,
            [&request](const char* data, size_t size) {
                request.body.append(data, size);
                return true;
            },
            failure);
        ScopedLock hold(lock_);
        requests_.push_back(request);
        // A failed pump is still recorded, and its failure is returned without using up a queued
        // reply.
        if (!whole) return failure;
    } else {
        ScopedLock hold(lock_);
        requests_.push_back(request);
    }
    HttpResponse response = reply(request);
    // These never carried a body, so they bypass the sink.
    if (response.failure == HttpFailure::Transport || response.failure == HttpFailure::Cancelled)
        return response;
    // What arrived goes where the real clients put it (the file, also when the reply broke off
    // after it), counted against the cap.
    HttpResponse delivered = response;
    // The scripted body is delivered again through the sink: a 2xx with a responseFile ends up in
    // the file with body left empty, and a body over the cap leaves a ResultUnread failure.
    delivered.body.clear();
    ResponseSink sink(request, delivered);
    if (sink.write(response.status, response.body.data(), response.body.size()))
        sink.finish(response.status);
    if (response.failure != HttpFailure::None) {
        // A failure scripted into the reply, such as one that broke off, overrides the sink's own
        // outcome, but any bytes already written stay in the file.
        delivered.failure = response.failure;
        delivered.errorText = response.errorText;
    }
    return delivered;
}

// The latency is a silence: the request's deadlines and its cancel question apply to it as they
// do on the wire, in steps of the waiting clock.
std::optional<HttpResponse> ScriptedHttp::silence(const HttpRequest& request, uint32_t latency,
                                                  const std::function<void(uint32_t)>& wait) {
    constexpr uint32_t kCheckMs = 50;
    uint32_t limit = request.readTimeoutMs;
    // The silence may last up to the read timeout, or up to the total timeout when that is
    // smaller.
    if (request.totalTimeoutMs > 0) limit = std::min(limit, request.totalTimeoutMs);
    uint32_t waited = 0;
    for (;;) {
        HttpResponse ended;
        // Checked before every step, including the first, so a request that is already cancelled
        // ends as Cancelled even with zero latency.
        if (request.cancelled && request.cancelled()) {
            ended.failure = HttpFailure::Cancelled;
            ended.errorText = "cancelled";
            return ended;
        }
        // Latency is tested before the limit: a latency of 100 against a limit of 100 completes in
        // steps of 50 and 50 instead of timing out.
        if (waited >= latency) return std::nullopt;
        if (waited >= limit) {
            ended.failure = HttpFailure::Transport;
            ended.errorText = "Read timed out.";
            return ended;
        }
        // Each step is at most 50 ms and never passes either end: latency 120 with limit 1000
        // waits 50, 50 and then 20.
        const uint32_t step = std::min({kCheckMs, latency - waited, limit - waited});
        // Without a wait function the steps take no real time but are still counted, so the
        // time-out still follows from the numbers.
        if (wait) wait(step);
        waited += step;
    }
}

HttpResponse ScriptedHttp::reply(const HttpRequest& request) {
    Handler handler;
    uint32_t latency = 0;
    std::function<void(uint32_t)> wait;
    {
        ScopedLock hold(lock_);
        latency = latencyMs_;
        wait = wait_;
    }
    // The lock is not held while waiting, so other threads can queue replies or read the record in
    // the meantime.
    if (const auto ended = silence(request, latency, wait)) return *ended;
    {
        ScopedLock hold(lock_);
        // Queued replies take precedence over the handler.
        if (!replies_.empty()) {
            HttpResponse response = replies_.front();
            replies_.pop_front();
            return response;
        }
        handler = handler_;
    }
    if (handler) return handler(request);
    // With the queue empty and no handler set, the request fails as a refused connection.
    HttpResponse refused;
    refused.failure = HttpFailure::Transport;
    refused.errorText = "Socket Error # 10061 Connection refused.";
    return refused;
}

std::vector<HttpRequest> ScriptedHttp::requests() const {
    ScopedLock hold(lock_);
    // Returns a copy taken under the lock, so the caller can iterate it while requests keep
    // arriving.
    return requests_;
}

size_t ScriptedHttp::requestCount() const {
    ScopedLock hold(lock_);
    return requests_.size();
}

void ScriptedHttp::clearRequests() {
    ScopedLock hold(lock_);
    requests_.clear();
}

HttpResponse ScriptedHttp::ok(const std::string& body, const std::string& extraHeaderLines) {
    HttpResponse response = status(200, "OK", body);
    // Reuses status() for the code and body, then replaces the header with the router-style lines
    // followed by the blank line.
    response.header = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n" + extraHeaderLines + "\r\n";
    return response;
}

HttpResponse ScriptedHttp::status(int code, const std::string& reason, const std::string& body) {
    HttpResponse response;
    response.status = code;
    response.header = "HTTP/1.0 " + std::to_string(code) + " " + reason + "\r\n\r\n";
    response.body = body;
    return response;
}

} // namespace platform
