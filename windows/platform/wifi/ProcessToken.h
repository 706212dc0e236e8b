#pragma once
// The process's own token.
namespace platform {

class ProcessToken {
  public:
    virtual ~ProcessToken() = default;
    // True when the token is elevated (Vista and later); false where it cannot be read.
    virtual bool elevated() = 0;
};

} // namespace platform
