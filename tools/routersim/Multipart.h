#pragma once
// The multipart/form-data body of a firmware upload, split into its parts.
#include <optional>
#include <string>
#include <vector>

namespace routersim {

struct FormPart {
    std::string name;
    std::string filename;
    std::string contentType;
    std::string data;
};

// The boundary of a "multipart/form-data; boundary=..." content type, or "" when there is none.
std::string multipartBoundary(const std::string& contentType);

// The parts in body order; nullopt when the body does not follow the boundary layout.
std::optional<std::vector<FormPart>> parseMultipart(const std::string& body,
                                                    const std::string& boundary);

} // namespace routersim
