#pragma once
// The firmware image header: magic "RTLK" at 0, the model name at 36 (compared byte for byte),
// the version at 56 as four single bytes.
#include <string>

namespace routersim {

struct ImageCheck {
    bool accepted = false;
    std::string reason;  // why it was refused
    std::string version; // "a.b.c.d" when accepted
};

ImageCheck checkImage(const std::string& image, const std::string& model);

// An image with a valid header for model and version ("3-0-1-0"), padded to size bytes.
std::string makeImage(const std::string& model, const std::string& version, size_t size);

} // namespace routersim
