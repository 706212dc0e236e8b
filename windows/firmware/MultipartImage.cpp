/*
 * Produces a multipart/form-data body in three regions: head_, which holds the form fields and the
 * file part's header, then the image file's bytes, then the closing tail_. read serves consecutive
 * chunks by position_, copying from head_, reading the FILE or copying from tail_. As long as the
 * file keeps its size, the reads add up to size(). The object owns the FILE and closes it when
 * destroyed.
 */
#include "firmware/MultipartImage.h"

#include "platform/LocalFile.h"

#include <algorithm>
#include <cstring>

namespace firmware {

namespace {

std::string field(const std::string& boundary, const std::string& name, const std::string& value) {
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" +
           value + "\r\n";
}

std::string fileName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A quote or line break would end the header the name sits in.
    name.erase(std::remove_if(name.begin(), name.end(),
                              [](char c) { return c == '"' || c == '\r' || c == '\n'; }),
               name.end());
    return name;
}

// Copies what of `text` (which starts at body offset `start`) lies at `position` on.
size_t copyFrom(const std::string& text, uint64_t start, uint64_t position, char* buffer,
                size_t capacity) {
    // Outside the text it yields 0; past the tail's end that zero-byte chunk is what read returns
    // once the body is done.
    if (position < start || position >= start + text.size()) return 0;
    const size_t offset = static_cast<size_t>(position - start);
    // Example: a 100-byte text starting at 0, with position 90 and capacity 64, copies 10 bytes.
    const size_t count = std::min(capacity, text.size() - offset);
    std::memcpy(buffer, text.data() + offset, count);
    return count;
}

} // namespace

std::unique_ptr<MultipartImage> MultipartImage::open(const std::string& imagePath,
                                                     const std::string& firmwareLabel,
                                                     const std::string& boundary) {
    const auto size = platform::localFileSize(imagePath);
    // The file is opened only when a size was obtained.
    std::FILE* image = size ? platform::openLocalFile(imagePath, "rb") : nullptr;
    if (!image) return nullptr;
    // Fixed part order: action_mode, action_script, f_firmver and firmver_table, then the part
    // named file whose content is the image.
    const std::string head = field(boundary, "action_mode", "apply") +
                             field(boundary, "action_script", "start_webs_upgrade") +
                             field(boundary, "f_firmver", firmwareLabel) +
                             field(boundary, "firmver_table", firmwareLabel) + "--" + boundary +
                             "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" +
                             fileName(imagePath) +
                             "\"\r\nContent-Type: multipart/form-data\r\n\r\n";
    // The tail ends the image's line and closes the body with "--boundary--".
    const std::string tail = "\r\n--" + boundary + "--\r\n";
    return std::unique_ptr<MultipartImage>(new MultipartImage(image, *size, head, tail, boundary));
}

MultipartImage::MultipartImage(std::FILE* image, uint64_t imageSize, std::string head,
                               std::string tail, std::string boundary)
    : image_(image), imageSize_(imageSize), head_(std::move(head)), tail_(std::move(tail)),
      boundary_(std::move(boundary)) {}

MultipartImage::~MultipartImage() {
    std::fclose(image_);
}

std::string MultipartImage::contentType() const {
    return "multipart/form-data; boundary=" + boundary_;
}

uint64_t MultipartImage::size() const {
    // Example: a 300-byte head, a 4 MiB image and a 40-byte tail give 4194644.
    return head_.size() + imageSize_ + tail_.size();
}

bool MultipartImage::read(char* buffer, size_t capacity, size_t& produced) {
    const uint64_t imageStart = head_.size();
    const uint64_t tailStart = imageStart + imageSize_;
    if (position_ < imageStart) {
        produced = copyFrom(head_, 0, position_, buffer, capacity);
    } else if (position_ < tailStart) {
        const size_t wanted =
            static_cast<size_t>(std::min<uint64_t>(capacity, tailStart - position_));
        produced = std::fread(buffer, 1, wanted, image_);
        // The file shrank since its size was taken: the body would not match its length.
        if (produced == 0) return false;
    } else {
        produced = copyFrom(tail_, tailStart, position_, buffer, capacity);
    }
    // Advancing by what was produced lets the next call continue exactly where this one stopped,
    // across region edges.
    position_ += produced;
    return true;
}

} // namespace firmware
