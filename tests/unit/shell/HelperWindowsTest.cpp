/*
 * Tests that subclassing replaces the window procedure only on helper windows of the thread,
 * records each original in a WindowSubclassTable, and that restoring puts every recorded procedure
 * back. Here TmrWindowClass and TPUtilWindow are taken, while TFormMain and TPUtilWindowX are left
 * alone. A map-backed fake stands for the thread's windows, so each window's current procedure can
 * be read directly. The table holds at most fifty entries, and a pass after restoring fills it
 * again from the start.
 */
#include "shell/HelperWindows.h"

#include <gtest/gtest.h>

#include <map>

namespace {
// Windows of the thread, by handle, with their class and current procedure.
class FakeThreadWindows : public ThreadWindows {
  public:
    struct Window {
        std::string className;
        WindowProcedure procedure;
    };
    std::map<WindowHandle, Window> windows;
    // Marker procedure the fake installs, so a test can tell a subclassed window from one that
    // kept its own procedure.
    static constexpr WindowProcedure kSessionEnd = 0xE0D;

    // std::map keeps handles sorted, so windows come back in ascending order and the cap test
    // knows windows 1 to 50 are the ones taken.
    std::vector<WindowHandle> list() override {
        std::vector<WindowHandle> handles;
        for (const auto& entry : windows)
            handles.push_back(entry.first);
        return handles;
    }
    std::string className(WindowHandle window) override { return windows[window].className; }
    WindowProcedure installSessionEndProcedure(WindowHandle window,
                                               const WindowSubclassTable&) override {
        // Hands back the previous procedure, which the table must keep for restoring, and leaves
        // the marker in its place.
        return std::exchange(windows[window].procedure, kSessionEnd);
    }
    void restoreProcedure(WindowHandle window, WindowProcedure original) override {
        windows[window].procedure = original;
    }
};
} // namespace

TEST(HelperWindows, SubclassesOnlyHelperClassesAndRestoresThem) {
    FakeThreadWindows thread;
    thread.windows = {{1, {"TmrWindowClass", 101}},
                      {2, {"TFormMain", 102}},
                      {3, {"TPUtilWindow", 103}},
                      {4, {"TPUtilWindowX", 104}}};
    WindowSubclassTable table;
    subclassHelperWindows(thread, table);

    ASSERT_EQ(table.count(), 2u);
    EXPECT_EQ(table.originalOf(1), WindowProcedure(101));
    EXPECT_EQ(table.originalOf(3), WindowProcedure(103));
    EXPECT_FALSE(table.originalOf(2).has_value());
    EXPECT_EQ(thread.windows[1].procedure, FakeThreadWindows::kSessionEnd);
    EXPECT_EQ(thread.windows[2].procedure, WindowProcedure(102));

    restoreHelperWindows(thread, table);
    EXPECT_EQ(thread.windows[1].procedure, WindowProcedure(101));
    EXPECT_EQ(thread.windows[3].procedure, WindowProcedure(103));
}

// Sixty matching windows overflow the table: windows 1 to 50 get the marker and 51 to 60 keep
// their own procedures, such as 1051.
TEST(HelperWindows, TableHoldsFiftyAndLeavesTheRestAlone) {
    FakeThreadWindows thread;
    for (WindowHandle h = 1; h <= 60; ++h)
        thread.windows[h] = {"TmrWindowClass", 1000 + h};
    WindowSubclassTable table;
    subclassHelperWindows(thread, table);

    EXPECT_EQ(table.count(), 50u);
    EXPECT_EQ(thread.windows[50].procedure, FakeThreadWindows::kSessionEnd);
    EXPECT_EQ(thread.windows[51].procedure, WindowProcedure(1051));
    // A full table refuses any further add, whatever the handle.
    EXPECT_FALSE(table.add(99, 1));

    restoreHelperWindows(thread, table);
    for (WindowHandle h = 1; h <= 60; ++h)
        EXPECT_EQ(thread.windows[h].procedure, 1000 + h);

    // A second pass starts from an empty table.
    subclassHelperWindows(thread, table);
    EXPECT_EQ(table.count(), 50u);
    EXPECT_EQ(table.originalOf(1), WindowProcedure(1001));
}
