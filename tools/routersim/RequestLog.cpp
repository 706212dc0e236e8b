/*
 * Records requests in memory under a mutex, with sequence numbers that keep counting past dropped
 * and cleared entries, and can also append each request to a file as one JSON line. add writes the
 * file line before it stores the entry, so the file keeps requests that the in-memory list later
 * drops. list renders the kept entries with their numbers.
 */
#include "RequestLog.h"

#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace routersim {
namespace {

// Old entries go first; a long demo run must not grow without end.
const size_t kKeptRequests = 10000;

} // namespace

nlohmann::json bytesToJson(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (unsigned char c : bytes) {
        // Each byte is written as the UTF-8 form of the code point of the same value, so 0xE9
        // becomes 0xC3 0xA9.
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

// The log holds the supervisor code, keys and live tokens: only its owner may read it.
RequestLog::RequestLog(const std::string& filePath) {
    // With an empty path there is no file, and requests are kept only in memory.
    if (filePath.empty()) return;
    // Creating the file with open gives a new file mode 0600, less the umask; an existing file
    // keeps its mode, and the ofstream then appends to it.
    const int created = ::open(filePath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (created >= 0) ::close(created);
    file_.open(filePath, std::ios::app | std::ios::binary);
    if (!file_) throw std::runtime_error("cannot open the log file " + filePath);
}

nlohmann::json RequestLog::toJson(const RecordedRequest& request, size_t sequence) {
    nlohmann::json headers = nlohmann::json::array();
    for (const auto& header : request.headers)
        headers.push_back({bytesToJson(header.first), bytesToJson(header.second)});
    return {{"sequence", sequence},
            {"remote", request.remote},
            {"method", bytesToJson(request.method)},
            {"target", bytesToJson(request.target)},
            {"version", bytesToJson(request.version)},
            {"headers", headers},
            {"body", bytesToJson(request.body)},
            {"status", request.status},
            {"fault", request.fault}};
}

void RequestLog::add(RecordedRequest request) {
    std::lock_guard<std::mutex> guard(lock_);
    // Sequence numbers start at 1, so the first request gets 1.
    const size_t sequence = firstSequence_ + requests_.size();
    if (file_.is_open()) {
        file_ << toJson(request, sequence).dump() << '\n';
        // Each line is flushed so a reader of the file sees it at once.
        file_.flush();
    }
    requests_.push_back(std::move(request));
    if (requests_.size() > kKeptRequests) {
        // Dropping the oldest entry raises firstSequence_, so every kept entry keeps its number.
        requests_.erase(requests_.begin());
        ++firstSequence_;
    }
}

nlohmann::json RequestLog::list() const {
    std::lock_guard<std::mutex> guard(lock_);
    nlohmann::json out = nlohmann::json::array();
    for (size_t i = 0; i < requests_.size(); ++i)
        out.push_back(toJson(requests_[i], firstSequence_ + i));
    return out;
}

void RequestLog::clear() {
    std::lock_guard<std::mutex> guard(lock_);
    // Clearing moves the base past the removed entries, so their numbers are never handed out
    // again.
    firstSequence_ += requests_.size();
    requests_.clear();
}

} // namespace routersim
