// WinHTTP behind HttpClient: the system's own HTTP stack, present since XP SP1.
#include "platform/Threads.h"
#include "platform/Utf16.h"
#include "platform/http/BodyPump.h"
#include "platform/http/ExchangeDeadlines.h"
#include "platform/http/ResponseSink.h"
#include "platform/http/SystemHttp.h"

#include <windows.h>
#include <winhttp.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace platform {

namespace {

// Owns one WinHTTP handle and closes it when destroyed; copying is deleted, so the handle is
// closed exactly once.
class Handle {
  public:
    explicit Handle(HINTERNET handle) : handle_(handle) {}
    ~Handle() {
        if (handle_) WinHttpCloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HINTERNET get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

  private:
    HINTERNET handle_;
};

std::wstring wide(const std::string& text) {
    // Goes through UTF-16 and copies element by element into wchar_t, which is 16 bits wide on
    // Windows.
    const std::u16string utf16 = utf8ToUtf16(text);
    return std::wstring(utf16.begin(), utf16.end());
}

// Header text arrives widened from bytes; narrow it back the same way.
std::string narrow(const std::wstring& text) {
    if (text.empty()) return {};
    // Two passes: the first call with no buffer returns the needed byte count, and the second
    // fills a string of exactly that size.
    const int size = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &bytes[0], size,
                        nullptr, nullptr);
    return bytes;
}

// The texts the channel's log looks for: the classic socket layer's own wording.
std::string errorText(DWORD error, bool connecting) {
    switch (error) {
    case ERROR_WINHTTP_TIMEOUT:
        // WinHTTP reports one timeout error for both phases, so the caller's phase picks the
        // wording.
        return connecting ? "Connect timed out." : "Read timed out.";
    case ERROR_WINHTTP_CANNOT_CONNECT:
        return "Socket Error # 10061 Connection refused.";
    case ERROR_WINHTTP_CONNECTION_ERROR:
        return "Connection Closed Gracefully.";
    default:
        return "WinHTTP error " + std::to_string(error);
    }
}

void markFailed(HttpResponse& response, HttpFailure failure, bool connecting) {
    response.failure = failure;
    // Reads GetLastError, so it has to be called straight after the failing WinHTTP call, before
    // anything else can change that value.
    response.errorText = errorText(GetLastError(), connecting);
}

HttpResponse failed(HttpFailure failure, bool connecting) {
    HttpResponse response;
    markFailed(response, failure, connecting);
    return response;
}

// How often the waiting caller looks at its deadlines and its cancel question.
constexpr uint32_t kCheckMs = 50;
constexpr DWORD kReadPiece = 16 * 1024;

// One exchange, shared by the thread that makes WinHTTP's blocking calls and the caller, which
// keeps the deadlines itself (the system's time-outs are not relied on) and may leave early:
// closing the request handle ends a pending call, and the runner stops at its next step.
struct Exchange {
    // The exchange keeps its own copy of the request, so the runner can keep using it after send()
    // has returned; the deadlines start counting here.
    explicit Exchange(const HttpRequest& sent) : request(sent), deadlines(sent, realTickCount()) {}

    // True when the caller has left: the runner makes no further call.
    bool abandoned() {
        ScopedLock hold(lock);
        return left;
    }
    // The runner's request handle; false when the caller left before it was opened.
    bool adopt(HINTERNET handle) {
        ScopedLock hold(lock);
        // The handle is stored even when the caller has already left, so that closeRequest()
        // closes it here; false tells perform() to stop without touching it.
        requestHandle = handle;
        if (!left) return true;
        closeRequest();
        return false;
    }
    // Under the lock.
    void closeRequest() {
        // Cleared after closing, so that leave() and the RequestHandle destructor never close the
        // same handle twice.
        if (requestHandle) WinHttpCloseHandle(requestHandle);
        requestHandle = nullptr;
    }
    HttpResponse leave(HttpFailure failure, const std::string& text) {
        {
            ScopedLock hold(lock);
            // Setting left and closing under one lock means the runner either sees left in adopt()
            // or has its handle closed, which makes a pending blocking call on that handle fail.
            left = true;
            closeRequest();
        }
        HttpResponse response;
        response.failure = failure;
        response.errorText = text;
        return response;
    }

    HttpRequest request;
    ExchangeDeadlines deadlines;
    // Set once the reply's headers are in, so a deadline passing after that point is reported as
    // ResultUnread rather than Transport.
    std::atomic<bool> headerArrived{false};
    Lock lock;
    bool left = false;
    HINTERNET requestHandle = nullptr;
    // Manual reset: once the runner sets it, it stays set for every later wait.
    Event finished{true};
    HttpResponse response; // the runner's, read once `finished` is set
};

// Closes the runner's request handle when it leaves, unless the caller closed it first.
class RequestHandle {
  public:
    explicit RequestHandle(Exchange& exchange) : exchange_(exchange) {}
    // Runs on every exit from perform() after the request is opened, and closes the handle unless
    // leave() already did.
    ~RequestHandle() {
        ScopedLock hold(exchange_.lock);
        exchange_.closeRequest();
    }
    RequestHandle(const RequestHandle&) = delete;
    RequestHandle& operator=(const RequestHandle&) = delete;

  private:
    Exchange& exchange_;
};

HttpResponse readReply(Exchange& exchange, HINTERNET handle) {
    const HttpRequest& request = exchange.request;
    HttpResponse response;
    DWORD size = 0;
    // This call only reports the header size in bytes; its failure for lack of a buffer is
    // expected.
    WinHttpQueryHeaders(handle, WINHTTP_QUERY_RAW_HEADERS_CRLF, WINHTTP_HEADER_NAME_BY_INDEX,
                        WINHTTP_NO_OUTPUT_BUFFER, &size, WINHTTP_NO_HEADER_INDEX);
    // The extra element keeps the buffer non-empty even when the reported size is 0.
    std::vector<wchar_t> raw(size / sizeof(wchar_t) + 1);
    if (!WinHttpQueryHeaders(handle, WINHTTP_QUERY_RAW_HEADERS_CRLF, WINHTTP_HEADER_NAME_BY_INDEX,
                             raw.data(), &size, WINHTTP_NO_HEADER_INDEX))
        return failed(HttpFailure::ResultUnread, false);
    // After the second call, size holds the bytes written without the terminator, so the division
    // gives the character count.
    response.header = narrow(std::wstring(raw.data(), size / sizeof(wchar_t)));
    DWORD status = 0;
    DWORD statusSize = sizeof status;
    // If this query fails, status stays 0, so the sink treats the reply as non-2xx and keeps it in
    // memory.
    WinHttpQueryHeaders(handle, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                        WINHTTP_HEADER_NAME_BY_INDEX, &status, &statusSize,
                        WINHTTP_NO_HEADER_INDEX);
    response.status = static_cast<int>(status);
    ResponseSink sink(request, response);
    std::vector<char> piece(kReadPiece);
    for (;;) {
        DWORD read = 0;
        if (!WinHttpReadData(handle, piece.data(), kReadPiece, &read)) {
            markFailed(response, HttpFailure::ResultUnread, false);
            return response;
        }
        // A read of zero bytes marks the end of the body.
        if (read == 0) break;
        // Every piece that arrives restarts the idle deadline.
        exchange.deadlines.activity(realTickCount());
        // When the caller has left, whatever has arrived is dropped unread; when the sink fails,
        // the response already holds its failure.
        if (exchange.abandoned() || !sink.write(response.status, piece.data(), read))
            return response;
    }
    sink.finish(response.status);
    return response;
}

HttpResponse perform(Exchange& exchange) {
    const HttpRequest& request = exchange.request;
    std::wstring url = wide(request.url);
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof parts;
    // Lengths of -1 with null pointers make WinHttpCrackUrl point into `url` instead of copying,
    // so host and path are built from it while it is still alive.
    parts.dwHostNameLength = static_cast<DWORD>(-1);
    parts.dwUrlPathLength = static_cast<DWORD>(-1);
    parts.dwExtraInfoLength = static_cast<DWORD>(-1);
    if (!WinHttpCrackUrl(url.c_str(), 0, 0, &parts)) return failed(HttpFailure::Transport, true);
    const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    // The extra info (query and fragment) is appended so that the query string reaches the server.
    const std::wstring path = std::wstring(parts.lpszUrlPath, parts.dwUrlPathLength) +
                              std::wstring(parts.lpszExtraInfo, parts.dwExtraInfoLength);

    Handle session(WinHttpOpen(L"Pathwise", WINHTTP_ACCESS_TYPE_NO_PROXY, WINHTTP_NO_PROXY_NAME,
                               WINHTTP_NO_PROXY_BYPASS, 0));
    if (!session) return failed(HttpFailure::Transport, true);
    // Only so that a runner the caller left does not linger: the caller keeps its own deadlines.
    const int connectMs = static_cast<int>(request.connectTimeoutMs);
    const int readMs = static_cast<int>(request.readTimeoutMs);
    // These are the resolve, connect, send and receive time-outs, all taken from the request's two
    // values.
    WinHttpSetTimeouts(session.get(), connectMs, connectMs, readMs, readMs);
    Handle connection(WinHttpConnect(session.get(), host.c_str(), parts.nPort, 0));
    if (!connection) return failed(HttpFailure::Transport, true);
    // Declared before the request is opened, so every later return closes the adopted handle under
    // the lock.
    RequestHandle owned(exchange);
    HINTERNET handle = WinHttpOpenRequest(connection.get(), wide(request.method).c_str(),
                                          path.c_str(), request.http10 ? L"HTTP/1.0" : nullptr,
                                          WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES, 0);
    if (!handle) return failed(HttpFailure::Transport, true);
    // The caller has already left; this empty response goes into exchange.response, which nobody
    // reads any more.
    if (!exchange.adopt(handle)) return {};
    // Like the libcurl client: a redirect is the caller's to follow or not.
    DWORD noRedirects = WINHTTP_DISABLE_REDIRECTS;
    WinHttpSetOption(handle, WINHTTP_OPTION_DISABLE_FEATURE, &noRedirects, sizeof noRedirects);

    std::wstring headers;
    for (const auto& [name, value] : request.headers)
        headers += wide(name + ": " + value + "\r\n");
    // With a bodySource nothing is sent inline; its size is announced as the total length, and
    // pumpBody writes the bytes with WinHttpWriteData.
    const DWORD inlineLength = request.bodySource ? 0 : static_cast<DWORD>(request.body.size());
    const DWORD totalLength =
        request.bodySource ? static_cast<DWORD>(request.bodySource->size()) : inlineLength;
    if (!WinHttpSendRequest(handle,
                            headers.empty() ? WINHTTP_NO_ADDITIONAL_HEADERS : headers.c_str(),
                            static_cast<DWORD>(headers.size()),
                            const_cast<char*>(request.body.data()), inlineLength, totalLength, 0))
        return failed(HttpFailure::Transport, true);
    // Sending the request restarts the silence clock, so the idle budget now covers the wait for
    // the first reply bytes.
    exchange.deadlines.activity(realTickCount());
    if (request.bodySource) {
        HttpResponse response;
        const auto write = [&exchange, handle, &response](const char* data, size_t size) {
            DWORD written = 0;
            // Checking abandoned() before each piece stops the pump as soon as the caller has
            // left.
            if (!exchange.abandoned() &&
                WinHttpWriteData(handle, data, static_cast<DWORD>(size), &written)) {
                exchange.deadlines.activity(realTickCount());
                return true;
            }
            markFailed(response, HttpFailure::Transport, false);
            return false;
        };
        if (!pumpBody(request, write, response)) return response;
    }
    if (exchange.abandoned()) return {};
    // Passes connecting as false, so a timeout here reads "Read timed out."
    if (!WinHttpReceiveResponse(handle, nullptr)) return failed(HttpFailure::Transport, false);
    // Set before the activity mark, so a deadline seen after this point counts as ResultUnread.
    exchange.headerArrived = true;
    exchange.deadlines.activity(realTickCount());
    if (exchange.abandoned()) return {};
    return readReply(exchange, handle);
}

class WinHttpClient : public HttpClient {
  public:
    HttpResponse send(const HttpRequest& request) override {
        // Shared between the caller and the detached runner, so the Exchange lives until whichever
        // of them finishes last.
        auto exchange = std::make_shared<Exchange>(request);
        // The caller's progress is never called once it has left.
        if (request.progress) {
            Exchange* shared = exchange.get();
            // The raw pointer is enough because this wrapper is stored inside the Exchange itself;
            // taking the lock and checking left keeps the caller's progress from being called
            // after leave().
            exchange->request.progress = [shared, progress = request.progress](uint64_t done,
                                                                               uint64_t total) {
                ScopedLock hold(shared->lock);
                return !shared->left && progress(done, total);
            };
        }
        // The runner never asks the cancel question; only the waiting loop below does.
        exchange->request.cancelled = nullptr;
        // Detached, so send() can return at a deadline or a cancel while the runner is still
        // blocked inside WinHTTP.
        startDetachedThread([exchange] {
            exchange->response = perform(*exchange);
            exchange->finished.set();
        });
        for (;;) {
            const uint32_t now = realTickCount();
            // Waits at most 50 ms, or less when a deadline is nearer; once a deadline has passed,
            // the wait is 0 and the checks run at once.
            const uint32_t wait = std::min(kCheckMs, exchange->deadlines.untilNext(now));
            // The runner's response is read only after `finished` is set, once the runner has
            // stored it.
            if (exchange->finished.wait(wait)) return exchange->response;
            if (request.cancelled && request.cancelled())
                return exchange->leave(HttpFailure::Cancelled, "cancelled");
            const std::string expired = exchange->deadlines.expired(realTickCount());
            if (!expired.empty())
                return exchange->leave(exchange->headerArrived ? HttpFailure::ResultUnread
                                                               : HttpFailure::Transport,
                                       expired);
        }
    }
};

} // namespace

HttpClientFactory systemHttpClients() {
    // Each call makes an independent client; all state lives in the per-send Exchange.
    return [] { return std::unique_ptr<HttpClient>(new WinHttpClient); };
}

} // namespace platform
