#pragma once
// A reversible stand-in for DPAPI: the text scrambled behind a marker, so that a test can
// see that nothing is stored in clear and that a foreign blob is refused.
#include "platform/DataProtection.h"

namespace platform {

class FakeDataProtection : public DataProtection {
  public:
    bool protect(const std::string& plain, std::vector<uint8_t>& blob) override;
    bool unprotect(const std::vector<uint8_t>& blob, std::string& plain) override;
    bool refuse = false;
};

} // namespace platform
