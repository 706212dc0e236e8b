#pragma once
// Starting other programs: console commands with no window, and documents or programs through
// the shell.
#include <string>

namespace platform {

class ProgramLauncher {
  public:
    virtual ~ProgramLauncher() = default;
    // Starts `program` (a full path) with `arguments`, window hidden, without waiting for it.
    virtual bool runHidden(const std::string& program, const std::string& arguments) = 0;
    // Opens `file` through the shell with `parameters` in `directory`, normal window, no error
    // box from the shell.
    virtual bool shellStart(const std::string& file, const std::string& parameters,
                            const std::string& directory) = 0;
};

} // namespace platform
