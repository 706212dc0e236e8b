/*
 * Taskbar answered by SHAppBarMessage and SystemParametersInfoW.
 */
#pragma once
#include "platform/hostnet/Taskbar.h"

namespace platform {

class Win32Taskbar : public Taskbar {
  public:
    bool position(TaskbarPosition& position) override;
    ScreenRect workArea() override;
};

} // namespace platform
