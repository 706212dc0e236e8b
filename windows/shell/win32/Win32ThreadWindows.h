#pragma once
#include "shell/HelperWindows.h"

// The UI thread's windows. The session-end procedure it installs answers
// WM_QUERYENDSESSION with 1 and hands every other message to the replaced procedure.
class Win32ThreadWindows : public ThreadWindows {
  public:
    std::vector<WindowHandle> list() override;
    std::string className(WindowHandle window) override;
    WindowProcedure installSessionEndProcedure(WindowHandle window,
                                               const WindowSubclassTable& table) override;
    void restoreProcedure(WindowHandle window, WindowProcedure original) override;
};
