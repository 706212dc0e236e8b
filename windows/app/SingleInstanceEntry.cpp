#include "app/SingleInstanceEntry.h"

#include "platform/SingleInstance.h"
#include "shell/FormMain.h"

#include <exception>

int RunAsSingleInstance(platform::SingleInstance& instance, const std::function<int()>& application,
                        const std::function<void(const char* what)>& showException) {
    if (instance.claim(kInstanceMutexName) == platform::InstanceClaim::AlreadyRunning) {
        instance.release();
        instance.broadcast(instance.registerMessage(kSiteSurveyMessageName));
        return 0;
    }
    int exitCode = 1;
    try {
        exitCode = application();
    } catch (const std::exception& error) {
        showException(error.what());
    } catch (...) {
        showException("unknown error");
    }
    instance.release();
    return exitCode;
}
