/*
 * Exercises the connecting notice with a fake host that supplies the taskbar position and work
 * area and counts join cancels. showFor writes the network name into the line, places the window
 * and keeps the gauge moving. closeNotice and Cancel end it. The fixture gives the host the form,
 * so cancelJoin can record whether the notice was already hidden.
 */
#include "ui/survey/Connecting.h"
#include "kit/EventLoop.h"
#include "kit/HeadlessBackend.h"
#include "kit/VirtualTime.h"
#include "texts/EnglishTexts.h"
#include "ui/texts/FormTexts.h"

#include <gtest/gtest.h>

namespace {

using platform::TaskbarEdge;
using ui::TFormConnecting;

class FakeConnectingHost : public ui::ConnectingHost {
  public:
    // Returning false stands for an unknown taskbar position, which makes placement fall back to
    // the work area corner.
    bool taskbarPosition(platform::TaskbarPosition& position) override {
        if (!taskbarKnown) return false;
        position = taskbar;
        return true;
    }
    platform::ScreenRect workArea() override { return work; }
    void cancelJoin() override {
        ++retries;
        noticeVisibleWhenRetrying = notice->visible();
    }

    const kit::Form* notice = nullptr;
    bool taskbarKnown = true;
    platform::TaskbarPosition taskbar{TaskbarEdge::Bottom, {0, 738, 1024, 768}};
    platform::ScreenRect work{0, 0, 1024, 738};
    int retries = 0;
    bool noticeVisibleWhenRetrying = true;
};

class ConnectingTest : public ::testing::Test {
  protected:
    ConnectingTest() { host.notice = &form; }
    ~ConnectingTest() override { kit::headless().reset(); }

    kit::testing::VirtualTime time;
    FakeConnectingHost host;
    TFormConnecting form{host};
};

// LabConnectingMsg2 stays hidden and holds the translatable prefix. showFor joins it with the name
// and three dots, so a new caption changes the next line.
TEST_F(ConnectingTest, TheLineNamesTheNetworkAfterTheTranslatablePrefix) {
    bindEnglish(form);
    EXPECT_FALSE(form.LabConnectingMsg2.visible());
    form.showFor("Cafe & Bar");
    EXPECT_EQ(form.LabConnectingMsg1.caption(), "Connecting to Cafe & Bar...");
    EXPECT_TRUE(form.isShown());

    form.LabConnectingMsg2.setCaption("Verbinden mit");
    form.showFor("Office");
    EXPECT_EQ(form.LabConnectingMsg1.caption(), "Verbinden mit Office...");
}

// Expected origins use the measured size w by h. A bottom taskbar at 738 gives left 1024 - w - 15
// and top 738 - h. A right taskbar starting at 964 gives left 964 - w with no gap.
TEST_F(ConnectingTest, OpensBesideTheTaskbarOrAtTheWorkAreaCorner) {
    const kit::Size size = form.measure();
    const int w = size.width;
    const int h = size.height;
    struct Case {
        const char* what;
        platform::TaskbarPosition taskbar;
        int left;
        int top;
    };
    const Case cases[] = {
        {"bottom", {TaskbarEdge::Bottom, {0, 738, 1024, 768}}, 1024 - w - 15, 738 - h},
        {"top", {TaskbarEdge::Top, {0, 0, 1024, 30}}, 1024 - w - 15, 30},
        {"left", {TaskbarEdge::Left, {0, 0, 60, 768}}, 60, 768 - h},
        {"right", {TaskbarEdge::Right, {964, 0, 1024, 768}}, 964 - w, 768 - h},
    };
    for (const Case& c : cases) {
        host.taskbar = c.taskbar;
        form.showFor("Office");
        EXPECT_EQ(form.left(), c.left) << c.what;
        EXPECT_EQ(form.top(), c.top) << c.what;
    }

    // With no taskbar, the corner of the 800x570 work area is used, keeping the 15-pixel gap on
    // the right.
    host.taskbarKnown = false;
    host.work = {0, 0, 800, 570};
    form.showFor("Office");
    EXPECT_EQ(form.left(), 800 - w - 15);
    EXPECT_EQ(form.top(), 570 - h);
}

TEST_F(ConnectingTest, TheGaugeMovesWhileTheNoticeIsOpen) {
    form.showFor("Office");
    const int before = form.spSkinAnimateGauge1.progress();
    // 350 ms of virtual time with messages handled is enough for the gauge to move.
    kit::pumpWait(350, true);
    EXPECT_NE(form.spSkinAnimateGauge1.progress(), before);
    // Closing must also stop the animation timer, not only hide the window.
    form.closeNotice();
    EXPECT_FALSE(form.visible());
    EXPECT_FALSE(form.isShown());
    EXPECT_FALSE(form.gaugeAnimationTimer.enabled());
}

// Cancel must hide the notice before the host cancels the join, as noticeVisibleWhenRetrying
// records.
TEST_F(ConnectingTest, CancelHidesCancelsTheJoinAndCloses) {
    form.showFor("Office");
    form.btnCancel.click();
    EXPECT_EQ(host.retries, 1);
    EXPECT_FALSE(host.noticeVisibleWhenRetrying);
    EXPECT_FALSE(form.visible());
    EXPECT_FALSE(form.isShown());
}

TEST_F(ConnectingTest, EveryTextTargetOfTheNoticeResolvesToADeclaredControl) {
    ui::ControlTexts texts;
    EXPECT_TRUE(ui::bindFormTexts(texts, form).empty());
}

} // namespace
