/*
 * Validates and builds simulated firmware images that share a fixed 60-byte header holding a magic
 * tag, a model name and a four-byte version. checkImage tests length, then magic, then model, and
 * stops at the first failure with its reason. Only an accepted image gets a dotted version string.
 * makeImage writes the same header layout and fills the rest with a predictable byte pattern.
 */
#include "FirmwareImage.h"

#include <algorithm>

namespace routersim {
namespace {

const size_t kHeaderSize = 60;
const size_t kModelOffset = 36;
const size_t kModelLength = 9;
const size_t kVersionOffset = 56;

} // namespace

ImageCheck checkImage(const std::string& image, const std::string& model) {
    ImageCheck check;
    if (image.size() < kHeaderSize) {
        check.reason = "the image is shorter than its 60-byte header";
    } else if (image.compare(0, 4, "RTLK") != 0) {
        check.reason = "the image does not start with RTLK";
    } else if (image.compare(kModelOffset, kModelLength, model, 0, kModelLength) != 0) {
        check.reason = "the image is for another model";
    } else {
        check.accepted = true;
        for (size_t i = 0; i < 4; ++i) {
            if (i) check.version += '.';
            check.version += std::to_string(static_cast<unsigned char>(image[kVersionOffset + i]));
        }
    }
    return check;
}

std::string makeImage(const std::string& model, const std::string& version, size_t size) {
    // A size below the header is raised to 60 bytes, and the zero fill leaves every unused header
    // byte at zero.
    std::string image(std::max(size, kHeaderSize), '\0');
    image.replace(0, 4, "RTLK");
    // A model longer than 9 bytes is cut to its first 9.
    image.replace(kModelOffset, std::min(model.size(), kModelLength), model, 0, kModelLength);
    size_t start = 0;
    for (size_t i = 0; i < 4; ++i) {
        // Fields are split at '-', so "3-0-1-0" gives 3, 0, 1 and 0; on the last field find
        // returns npos and substr takes the rest of the string.
        const size_t end = version.find('-', start);
        image[kVersionOffset + i] =
            static_cast<char>(std::stoi(version.substr(start, end - start)));
        start = end + 1;
    }
    // Payload bytes follow the index times 7, keeping the low byte, so the data after the header
    // is non-zero and reproducible.
    for (size_t i = kHeaderSize; i < image.size(); ++i)
        image[i] = static_cast<char>(i * 7);
    return image;
}

} // namespace routersim
