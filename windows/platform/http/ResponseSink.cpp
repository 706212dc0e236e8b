#include "platform/http/ResponseSink.h"

namespace platform {

ResponseSink::~ResponseSink() {
    if (file_) std::fclose(file_);
}

bool ResponseSink::toFile(int status) const {
    return !fileName_.empty() && status >= 200 && status < 300;
}

bool ResponseSink::open(int status) {
    if (!file_) file_ = openLocalFile(fileName_, status == 206 ? "ab" : "wb");
    return file_ != nullptr;
}

bool ResponseSink::write(int status, const char* data, size_t size) {
    if (!toFile(status)) {
        response_.body.append(data, size);
        return true;
    }
    return open(status) && std::fwrite(data, 1, size, file_) == size;
}

bool ResponseSink::finish(int status) {
    if (!toFile(status)) return true;
    const bool written = open(status) && std::fflush(file_) == 0;
    std::fclose(file_);
    file_ = nullptr;
    return written;
}

} // namespace platform
