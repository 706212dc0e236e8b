#pragma once
// A taskbar where the test puts it (at the bottom of a 1024 x 768 screen by default).
#include "platform/hostnet/Taskbar.h"

namespace platform {

class FakeTaskbar : public Taskbar {
  public:
    bool position(TaskbarPosition& position) override {
        if (!known) return false;
        position = where;
        return true;
    }
    ScreenRect workArea() override { return work; }

    bool known = true;
    TaskbarPosition where{TaskbarEdge::Bottom, {0, 738, 1024, 768}};
    ScreenRect work{0, 0, 1024, 738};
};

} // namespace platform
