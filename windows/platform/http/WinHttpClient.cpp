// WinHTTP behind HttpClient: the system's own HTTP stack, present since XP SP1.
#include "platform/Utf16.h"
#include "platform/http/BodyPump.h"
#include "platform/http/ResponseSink.h"
#include "platform/http/SystemHttp.h"

#include <windows.h>
#include <winhttp.h>

#include <vector>

namespace platform {

namespace {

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
    const std::u16string utf16 = utf8ToUtf16(text);
    return std::wstring(utf16.begin(), utf16.end());
}

// Header text arrives widened from bytes; narrow it back the same way.
std::string narrow(const std::wstring& text) {
    if (text.empty()) return {};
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
    response.errorText = errorText(GetLastError(), connecting);
}

HttpResponse failed(HttpFailure failure, bool connecting) {
    HttpResponse response;
    markFailed(response, failure, connecting);
    return response;
}

class WinHttpClient : public HttpClient {
  public:
    HttpResponse send(const HttpRequest& request) override {
        std::wstring url = wide(request.url);
        URL_COMPONENTS parts{};
        parts.dwStructSize = sizeof parts;
        parts.dwHostNameLength = static_cast<DWORD>(-1);
        parts.dwUrlPathLength = static_cast<DWORD>(-1);
        parts.dwExtraInfoLength = static_cast<DWORD>(-1);
        if (!WinHttpCrackUrl(url.c_str(), 0, 0, &parts))
            return failed(HttpFailure::Transport, true);
        const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
        const std::wstring path = std::wstring(parts.lpszUrlPath, parts.dwUrlPathLength) +
                                  std::wstring(parts.lpszExtraInfo, parts.dwExtraInfoLength);

        Handle session(WinHttpOpen(L"Pathwise", WINHTTP_ACCESS_TYPE_NO_PROXY, WINHTTP_NO_PROXY_NAME,
                                   WINHTTP_NO_PROXY_BYPASS, 0));
        if (!session) return failed(HttpFailure::Transport, true);
        const int connectMs = static_cast<int>(request.connectTimeoutMs);
        const int readMs = static_cast<int>(request.readTimeoutMs);
        WinHttpSetTimeouts(session.get(), connectMs, connectMs, readMs, readMs);
        Handle connection(WinHttpConnect(session.get(), host.c_str(), parts.nPort, 0));
        if (!connection) return failed(HttpFailure::Transport, true);
        Handle exchange(WinHttpOpenRequest(connection.get(), wide(request.method).c_str(),
                                           path.c_str(), request.http10 ? L"HTTP/1.0" : nullptr,
                                           WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES, 0));
        if (!exchange) return failed(HttpFailure::Transport, true);
        // Like the libcurl client: a redirect is the caller's to follow or not.
        DWORD noRedirects = WINHTTP_DISABLE_REDIRECTS;
        WinHttpSetOption(exchange.get(), WINHTTP_OPTION_DISABLE_FEATURE, &noRedirects,
                         sizeof noRedirects);

        std::wstring headers;
        for (const auto& [name, value] : request.headers)
            headers += wide(name + ": " + value + "\r\n");
        const DWORD inlineLength = request.bodySource ? 0 : static_cast<DWORD>(request.body.size());
        const DWORD totalLength =
            request.bodySource ? static_cast<DWORD>(request.bodySource->size()) : inlineLength;
        if (!WinHttpSendRequest(
                exchange.get(), headers.empty() ? WINHTTP_NO_ADDITIONAL_HEADERS : headers.c_str(),
                static_cast<DWORD>(headers.size()), const_cast<char*>(request.body.data()),
                inlineLength, totalLength, 0))
            return failed(HttpFailure::Transport, true);
        if (request.bodySource) {
            HttpResponse response;
            const auto write = [&exchange, &response](const char* data, size_t size) {
                DWORD written = 0;
                if (WinHttpWriteData(exchange.get(), data, static_cast<DWORD>(size), &written))
                    return true;
                markFailed(response, HttpFailure::Transport, false);
                return false;
            };
            if (!pumpBody(request, write, response)) return response;
        }
        if (!WinHttpReceiveResponse(exchange.get(), nullptr))
            return failed(HttpFailure::Transport, false);
        return readReply(exchange.get(), request);
    }

  private:
    static HttpResponse readReply(HINTERNET exchange, const HttpRequest& request) {
        HttpResponse response;
        DWORD size = 0;
        WinHttpQueryHeaders(exchange, WINHTTP_QUERY_RAW_HEADERS_CRLF, WINHTTP_HEADER_NAME_BY_INDEX,
                            WINHTTP_NO_OUTPUT_BUFFER, &size, WINHTTP_NO_HEADER_INDEX);
        std::vector<wchar_t> raw(size / sizeof(wchar_t) + 1);
        if (!WinHttpQueryHeaders(exchange, WINHTTP_QUERY_RAW_HEADERS_CRLF,
                                 WINHTTP_HEADER_NAME_BY_INDEX, raw.data(), &size,
                                 WINHTTP_NO_HEADER_INDEX))
            return failed(HttpFailure::ResultUnread, false);
        response.header = narrow(std::wstring(raw.data(), size / sizeof(wchar_t)));
        DWORD status = 0;
        DWORD statusSize = sizeof status;
        WinHttpQueryHeaders(exchange, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                            WINHTTP_HEADER_NAME_BY_INDEX, &status, &statusSize,
                            WINHTTP_NO_HEADER_INDEX);
        response.status = static_cast<int>(status);
        ResponseSink sink(request, response);
        for (;;) {
            DWORD available = 0;
            if (!WinHttpQueryDataAvailable(exchange, &available)) {
                markFailed(response, HttpFailure::ResultUnread, false);
                return response;
            }
            if (available == 0) break;
            std::vector<char> chunk(available);
            DWORD read = 0;
            if (!WinHttpReadData(exchange, chunk.data(), available, &read)) {
                markFailed(response, HttpFailure::ResultUnread, false);
                return response;
            }
            if (!sink.write(response.status, chunk.data(), read)) {
                response.failure = HttpFailure::ResultUnread;
                response.errorText = "the reply could not be written to " + request.responseFile;
                return response;
            }
        }
        if (!sink.finish(response.status)) {
            response.failure = HttpFailure::ResultUnread;
            response.errorText = "the reply could not be written to " + request.responseFile;
        }
        return response;
    }
};

} // namespace

HttpClientFactory systemHttpClients() {
    return [] { return std::unique_ptr<HttpClient>(new WinHttpClient); };
}

} // namespace platform
