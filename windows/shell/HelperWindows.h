#pragma once
// The hidden helper windows that timers and other components create on the UI thread. At the
// end of a Windows session they must not hold it up, so their window procedures are replaced
// by one that lets the session end, and given back when the program closes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using WindowHandle = uintptr_t;
using WindowProcedure = uintptr_t;

class WindowSubclassTable {
  public:
    static constexpr size_t kSlots = 50;

    void clear() { count_ = 0; }
    // False when all slots are taken.
    bool add(WindowHandle window, WindowProcedure original);
    std::optional<WindowProcedure> originalOf(WindowHandle window) const;
    size_t count() const { return count_; }
    WindowHandle windowAt(size_t slot) const { return slots_[slot].window; }
    WindowProcedure originalAt(size_t slot) const { return slots_[slot].original; }

  private:
    struct Slot {
        WindowHandle window = 0;
        WindowProcedure original = 0;
    };
    Slot slots_[kSlots];
    size_t count_ = 0;
};

// The windows of the UI thread, as the system sees them.
class ThreadWindows {
  public:
    virtual ~ThreadWindows() = default;
    virtual std::vector<WindowHandle> list() = 0;
    // Up to 255 characters.
    virtual std::string className(WindowHandle window) = 0;
    // Installs the session-end procedure, which finds the replaced procedures in `table`, and
    // returns the one it replaced.
    virtual WindowProcedure installSessionEndProcedure(WindowHandle window,
                                                       const WindowSubclassTable& table) = 0;
    virtual void restoreProcedure(WindowHandle window, WindowProcedure original) = 0;
};

// Clears the table, then subclasses the helper windows while slots are free.
void subclassHelperWindows(ThreadWindows& windows, WindowSubclassTable& table);
void restoreHelperWindows(ThreadWindows& windows, const WindowSubclassTable& table);

// A UI thread without helper windows: the headless run and tests.
class NoHelperWindows : public ThreadWindows {
  public:
    std::vector<WindowHandle> list() override { return {}; }
    std::string className(WindowHandle) override { return {}; }
    WindowProcedure installSessionEndProcedure(WindowHandle, const WindowSubclassTable&) override {
        return 0;
    }
    void restoreProcedure(WindowHandle, WindowProcedure) override {}
};
