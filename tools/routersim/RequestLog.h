#pragma once
// Every request the router side received, with its exact bytes, for tests to read back
// (GET /admin/requests) and optionally appended to a file as one JSON object per line.
#include <nlohmann/json.hpp>

#include <fstream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace routersim {

struct RecordedRequest {
    std::string remote; // "address:port"
    std::string method;
    std::string target; // as received, still percent-encoded
    std::string version;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int status = 0;    // 0 when the connection was dropped
    std::string fault; // the fault that hit it, if any
};

// Byte strings go into JSON one character per byte (U+0000 to U+00FF), so nothing is lost.
nlohmann::json bytesToJson(const std::string& bytes);

class RequestLog {
  public:
    explicit RequestLog(const std::string& filePath);
    void add(RecordedRequest request);
    nlohmann::json list() const;
    void clear();

  private:
    static nlohmann::json toJson(const RecordedRequest& request, size_t sequence);

    mutable std::mutex lock_;
    std::vector<RecordedRequest> requests_;
    size_t firstSequence_ = 1;
    std::ofstream file_;
};

} // namespace routersim
