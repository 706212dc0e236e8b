#pragma once
// The process entry's first step: one running utility per session. A second start asks the
// running one to open its site survey window and ends with exit code 0.
#include <functional>

namespace platform {
class SingleInstance;
}

constexpr char kInstanceMutexName[] = "Linkdesk";

// Runs `application` as the only instance and returns its exit code; an exception that
// escapes it is shown by `showException` and ends the program with exit code 1.
int RunAsSingleInstance(platform::SingleInstance& instance, const std::function<int()>& application,
                        const std::function<void(const char* what)>& showException);
