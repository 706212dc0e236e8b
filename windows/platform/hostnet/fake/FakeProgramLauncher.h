/*
 * Each start call returns true and only stores its inputs, with hidden runs and shell starts kept
 * in separate lists, so tests see what was started and how without any process running.
 */
#pragma once
// Records the programs the utility starts.
#include "platform/hostnet/ProgramLauncher.h"

#include <vector>

namespace platform {

struct StartedProgram {
    std::string program;
    std::string arguments;
    std::string directory; // shell starts only
};

class FakeProgramLauncher : public ProgramLauncher {
  public:
    bool runHidden(const std::string& program, const std::string& arguments) override {
        // Hidden runs take no working directory, so that field stays empty.
        hidden.push_back({program, arguments, std::string()});
        return true;
    }
    bool shellStart(const std::string& file, const std::string& parameters,
                    const std::string& directory) override {
        shell.push_back({file, parameters, directory});
        return true;
    }

    std::vector<StartedProgram> hidden;
    std::vector<StartedProgram> shell;
};

} // namespace platform
