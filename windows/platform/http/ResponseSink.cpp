/*
 * Routes a reply body either to the request's file or into the response's body, counting the
 * latter against the byte cap. The file is opened lazily on the first write or in finish() and
 * closed by finish() or the destructor. Every failure marks the response ResultUnread with a text
 * and returns false.
 */
#include "platform/http/ResponseSink.h"

#include <algorithm>

namespace platform {

ResponseSink::~ResponseSink() {
    if (file_) std::fclose(file_);
}

bool ResponseSink::toFile(int status) const {
    return !fileName_.empty() && status >= 200 && status < 300;
}

bool ResponseSink::open(int status) {
    // Opened only once per sink; a 206 appends to the existing file, any other 2xx truncates it.
    if (!file_) file_ = openLocalFile(fileName_, status == 206 ? "ab" : "wb");
    return file_ != nullptr;
}

bool ResponseSink::fail(const std::string& errorText) {
    response_.failure = HttpFailure::ResultUnread;
    response_.errorText = errorText;
    return false;
}

bool ResponseSink::write(int status, const char* data, size_t size) {
    if (!toFile(status)) {
        // The room left is the cap minus the body so far, floored at 0 by the min. With a cap of
        // 100 and 90 bytes held, an 11-byte piece fails and nothing of it is appended.
        if (size > cap_ - std::min(cap_, response_.body.size()))
            return fail("the reply is longer than " + std::to_string(cap_) + " bytes");
        response_.body.append(data, size);
        return true;
    }
    if (open(status) && std::fwrite(data, 1, size, file_) == size) return true;
    return fail("the reply could not be written to " + fileName_);
}

bool ResponseSink::finish(int status) {
    if (!toFile(status)) return true;
    const bool written = open(status) && std::fflush(file_) == 0;
    std::fclose(file_);
    file_ = nullptr;
    return written || fail("the reply could not be written to " + fileName_);
}

} // namespace platform
