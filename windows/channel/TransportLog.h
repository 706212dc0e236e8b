#pragma once
// What the transport writes to the log about a request and its failure.
#include <string>

namespace channel {

// The URL with the values of secret parameters (the supervisor code, keys, passwords, the
// access code) replaced by "***".
std::string MaskSecrets(const std::string& url);

// The log's short name for an HTTP client's error text.
std::string ClassifyError(const std::string& errorText);

} // namespace channel
