/*
 * Windows DataProtection: protect turns a string into an encrypted blob, and unprotect reverses
 * it.
 */
#pragma once
#include "platform/DataProtection.h"

namespace platform {

class Win32DataProtection : public DataProtection {
  public:
    bool protect(const std::string& plain, std::vector<uint8_t>& blob) override;
    bool unprotect(const std::vector<uint8_t>& blob, std::string& plain) override;
};

} // namespace platform
