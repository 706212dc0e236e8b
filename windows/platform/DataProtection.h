#pragma once
// Data protection for the current user (DPAPI): a secret kept on disk only in a form that this
// user on this computer can turn back.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class DataProtection {
  public:
    virtual ~DataProtection() = default;
    virtual bool protect(const std::string& plain, std::vector<uint8_t>& blob) = 0;
    // False when the blob is damaged or belongs to another user.
    virtual bool unprotect(const std::vector<uint8_t>& blob, std::string& plain) = 0;
};

} // namespace platform
