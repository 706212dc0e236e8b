#pragma once
// The upload's multipart/form-data body: the four form fields, then the image as the part
// "file", read from its file piece by piece while it is sent.
#include "platform/HttpClient.h"

#include <cstdio>
#include <memory>
#include <string>

namespace firmware {

class MultipartImage : public platform::BodySource {
  public:
    // nullptr when the image cannot be opened. `firmwareLabel` is the version the page shows.
    static std::unique_ptr<MultipartImage> open(const std::string& imagePath,
                                                const std::string& firmwareLabel,
                                                const std::string& boundary);
    ~MultipartImage() override;

    std::string contentType() const;
    uint64_t imageSize() const { return imageSize_; }
    uint64_t size() const override;
    bool read(char* buffer, size_t capacity, size_t& produced) override;

  private:
    MultipartImage(std::FILE* image, uint64_t imageSize, std::string head, std::string tail,
                   std::string boundary);

    std::FILE* image_;
    uint64_t imageSize_;
    std::string head_;
    std::string tail_;
    std::string boundary_;
    uint64_t position_ = 0;
};

} // namespace firmware
