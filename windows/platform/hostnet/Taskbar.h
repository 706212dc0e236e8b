#pragma once
// Where the taskbar is, so windows can open at its corner, and the screen area it leaves.
#include <cstdint>

namespace platform {

enum class TaskbarEdge { Left, Top, Right, Bottom };

struct ScreenRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

struct TaskbarPosition {
    TaskbarEdge edge = TaskbarEdge::Bottom;
    ScreenRect rect;
};

class Taskbar {
  public:
    virtual ~Taskbar() = default;
    // False when the shell does not say.
    virtual bool position(TaskbarPosition& position) = 0;
    // The screen without the taskbar and other bars docked at its edges.
    virtual ScreenRect workArea() = 0;
};

} // namespace platform
