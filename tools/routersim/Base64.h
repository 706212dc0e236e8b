#pragma once
// The supervisor code travels base64 encoded in the login request.
#include <string>

namespace routersim {

std::string base64Encode(const std::string& bytes);

} // namespace routersim
