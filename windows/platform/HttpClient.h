#pragma once
// One HTTP exchange with the router or the download server. Each exchange makes its own client
// (no connection is kept).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// No reply the utility reads whole is longer; a longer one is cut off while it arrives.
constexpr size_t kMaxReplyBytes = 256 * 1024;

// A request body read in pieces, so that a large upload never sits in memory whole.
class BodySource {
  public:
    virtual ~BodySource() = default;
    virtual uint64_t size() const = 0;
    // Fills up to `capacity` bytes and says how many; 0 only at the end. False: it cannot be read.
    virtual bool read(char* buffer, size_t capacity, size_t& produced) = 0;
};

// Bytes moved so far of a known total; false asks the client to stop the exchange.
using HttpProgress = std::function<bool(uint64_t done, uint64_t total)>;

struct HttpRequest {
    std::string method = "POST"; // "HEAD" reads the header only
    std::string url;             // absolute, "http://host[:port]/path[?query]"
    std::string body;            // sent as it is, never encoded again
    // Instead of `body`: the body is read from here while it is sent; `progress` follows it.
    std::shared_ptr<BodySource> bodySource;
    HttpProgress progress;
    // When set, the body of a 2xx reply goes into this file instead of `HttpResponse::body`: a 206
    // (the server honoured a "Range: bytes=N-" header) is appended, any other 2xx replaces the
    // file. Other replies keep their body in memory.
    std::string responseFile;
    std::vector<std::pair<std::string, std::string>> headers;
    bool http10 = false;
    // Deadlines of our own, kept by every client whatever the system's options do: the connection
    // made, no byte either way for `readTimeoutMs`, and the whole exchange (0: no limit).
    unsigned connectTimeoutMs = 3000;
    unsigned readTimeoutMs = 3000;
    unsigned totalTimeoutMs = 0;
    // A body kept in memory fails as ResultUnread once it passes this, counted as it arrives. A
    // body written to `responseFile` is not counted.
    size_t maxBodyBytes = kMaxReplyBytes;
    // Asked on the sending thread while the exchange runs, at least every 50 ms: true ends it
    // with HttpFailure::Cancelled.
    std::function<bool()> cancelled;
};

enum class HttpFailure {
    None,         // a reply arrived: header and body are filled
    Transport,    // the request could not be sent or no reply came
    ResultUnread, // a reply came but its header or body could not be read
    Stopped,      // the progress callback asked to stop
    Cancelled     // `cancelled` said so: the caller no longer wants the reply
};

struct HttpResponse {
    HttpFailure failure = HttpFailure::None;
    std::string errorText; // the client's own error text; the log classifies it
    int status = 0;
    std::string header; // raw status line and header lines, CR LF separated
    std::string body;
};

// The value of the first header line with that name (case-insensitive), or "".
std::string headerValue(const std::string& header, const std::string& name);

class HttpClient {
  public:
    virtual ~HttpClient() = default;
    virtual HttpResponse send(const HttpRequest& request) = 0;
};

using HttpClientFactory = std::function<std::unique_ptr<HttpClient>()>;

} // namespace platform
