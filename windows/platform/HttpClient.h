#pragma once
// One HTTP exchange with the router. Each exchange makes its own client (no connection is kept).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string method = "POST";
    std::string url;  // absolute, "http://host[:port]/path[?query]"
    std::string body; // sent as it is, never encoded again
    std::vector<std::pair<std::string, std::string>> headers;
    bool http10 = false;
    unsigned connectTimeoutMs = 3000;
    unsigned readTimeoutMs = 3000;
};

enum class HttpFailure {
    None,        // a reply arrived: header and body are filled
    Transport,   // the request could not be sent or no reply came
    ResultUnread // a reply came but its header or body could not be read
};

struct HttpResponse {
    HttpFailure failure = HttpFailure::None;
    std::string errorText; // the client's own error text; the log classifies it
    int status = 0;
    std::string header; // raw status line and header lines, CR LF separated
    std::string body;
};

class HttpClient {
  public:
    virtual ~HttpClient() = default;
    virtual HttpResponse send(const HttpRequest& request) = 0;
};

using HttpClientFactory = std::function<std::unique_ptr<HttpClient>()>;

} // namespace platform
