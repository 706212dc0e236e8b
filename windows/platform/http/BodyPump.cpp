/*
 * Loops reading the body source into one reused buffer of kBodyPieceSize bytes, reporting progress
 * before each read. The first read that gives zero bytes ends the body with success.
 */
#include "platform/http/BodyPump.h"

#include <vector>

namespace platform {

bool pumpBody(const HttpRequest& request,
              const std::function<bool(const char* data, size_t size)>& deliver,
              HttpResponse& failure) {
    // The caller must have set bodySource; it is dereferenced without a check.
    BodySource& source = *request.bodySource;
    std::vector<char> piece(kBodyPieceSize);
    uint64_t sent = 0;
    for (;;) {
        if (request.progress && !request.progress(sent, source.size())) {
            failure.failure = HttpFailure::Stopped;
            failure.errorText = "stopped";
            return false;
        }
        size_t produced = 0;
        if (!source.read(piece.data(), piece.size(), produced)) {
            failure.failure = HttpFailure::Transport;
            failure.errorText = "the body could not be read";
            return false;
        }
        if (produced == 0) return true;
        if (!deliver(piece.data(), produced)) return false;
        sent += produced;
    }
}

} // namespace platform
