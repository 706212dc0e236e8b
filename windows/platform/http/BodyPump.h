#pragma once
// Sends a streamed request body piece by piece: progress before each piece (so the last report
// is the whole body), then the piece goes to `deliver`.
#include "platform/HttpClient.h"

#include <functional>

namespace platform {

constexpr size_t kBodyPieceSize = 64 * 1024;

// False with `failure` filled when progress asked to stop, the source could not be read or
// `deliver` failed (it fills `failure` itself then).
bool pumpBody(const HttpRequest& request,
              const std::function<bool(const char* data, size_t size)>& deliver,
              HttpResponse& failure);

} // namespace platform
