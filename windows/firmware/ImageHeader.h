#pragma once
// The header of a firmware image: magic "RTLK" at 0, the model name at 36 (9 bytes, compared byte
// for byte), the version at 56 as four single bytes.
#include <cstddef>
#include <optional>
#include <string>

namespace firmware {

constexpr size_t kImageHeaderSize = 60;

// The image's version as "a.b.c.d" when `header` (the file's first bytes) is a whole header with
// the magic and `model`; nullopt otherwise.
std::optional<std::string> imageVersion(const std::string& header, const std::string& model);

} // namespace firmware
