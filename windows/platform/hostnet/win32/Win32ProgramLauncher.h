/*
 * ProgramLauncher that starts hidden processes with CreateProcessW and opens files through
 * ShellExecuteExW; both report only whether the start succeeded.
 */
#pragma once
#include "platform/hostnet/ProgramLauncher.h"

namespace platform {

class Win32ProgramLauncher : public ProgramLauncher {
  public:
    bool runHidden(const std::string& program, const std::string& arguments) override;
    bool shellStart(const std::string& file, const std::string& parameters,
                    const std::string& directory) override;
};

} // namespace platform
