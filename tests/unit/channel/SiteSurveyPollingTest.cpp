/*
 * Tests SiteSurveyPolling against a scripted router and a virtual clock. start() sends the scan
 * request, which clears the survey table, and then enables the host's 1000 ms timer. Each timer
 * tick calls tick(), which queries the scan state. Polling ends when the router reports the scan
 * done (after which the results are read), when a query fails, or after twelve queries. Whenever
 * polling ends, the host's timer is stopped and its scan flag and labels are cleared.
 */
#include "channel/SiteSurveyPolling.h"
#include "ChannelFixture.h"
#include "kit/EventLoop.h"
#include "kit/Timer.h"

namespace {

using namespace channel;
using platform::ScriptedHttp;

// The main form's side: surveyStatePollTimer drives the ticks.
class FakeSurveyHost : public SurveyPollingHost {
  public:
    // Start and stop act only on the timer, so the tests can check whether polling left it
    // running.
    void startPollTimer() override { timer.setEnabled(true); }
    void stopPollTimer() override { timer.setEnabled(false); }
    void clearScanRunning() override { scanRunning = false; }
    void hideScanLabels() override { labelsShown = false; }

    // With a 1000 ms period, each time.advance(1000) gives one tick and so one state query.
    kit::Timer timer{1000};
    // Both flags start true, so the tests can see the end of polling clear them.
    bool scanRunning = true;
    bool labelsShown = true;
};

class SiteSurveyPollingTest : public ChannelTest {
  protected:
    SiteSurveyPollingTest() : polling(channel, surveyHost) {
        surveyHost.timer.onTimer = [this] { polling.tick(); };
    }
    // The timer is disabled first, so that no tick reaches polling while the fixture's members are
    // being destroyed.
    ~SiteSurveyPollingTest() override { surveyHost.timer.setEnabled(false); }

    int stateQueries() const {
        int count = 0;
        for (const auto& r : http.requests())
            if (r.url.find("get_site_survey_state") != std::string::npos) ++count;
        return count;
    }
    // The results read must match action_mode=get_site_survey without "_state", which would match
    // the state query. This needs at least one recorded request.
    bool resultsRequested() const {
        return http.requests().back().url.find("action_mode=get_site_survey") !=
                   std::string::npos &&
               http.requests().back().url.find("_state") == std::string::npos;
    }

    // surveyHost is declared before polling, so it is already built when the constructor passes it
    // to polling.
    FakeSurveyHost surveyHost;
    SiteSurveyPolling polling;
};

TEST_F(SiteSurveyPollingTest, PollsUntilTheScanIsDoneThenReadsTheResults) {
    // The table is filled with two networks first, so the test can see start() clear it.
    http.queueOk("A,1,2,4,80,00:11:22:33:44:01,1\nB,1,2,4,80,00:11:22:33:44:02,1");
    ASSERT_TRUE(channel.sendCommand_GetSiteSurveyState(WAIT_SITESURVEY_RESULT));
    ASSERT_EQ(channel.snapshot().siteSurvey.count, 2);
    http.clearRequests();
    http.queueOk("");                 // site_survey
    http.queueOk("wlc_scan_state=1"); // still scanning
    http.queueOk("wlc_scan_state=2");
    http.queueOk("wlc_scan_state=3");
    http.queueOk("Net,6,2,4,80,00:11:22:33:44:55,1");
    ASSERT_TRUE(polling.start());
    EXPECT_EQ(channel.snapshot().siteSurvey.count, 0); // the scan start clears the table
    EXPECT_TRUE(polling.polling());

    // The ticks at 1000 and 2000 read states 1 and 2, which are still scanning, so polling
    // continues with one busy mark held.
    time.advance(2000);
    EXPECT_EQ(stateQueries(), 2);
    EXPECT_TRUE(polling.polling());
    EXPECT_EQ(kit::busyCount(), 1);

    // The third tick reads state 3, and the same tick then reads the results and ends polling.
    time.advance(1000);
    EXPECT_EQ(stateQueries(), 3);
    EXPECT_TRUE(resultsRequested());
    EXPECT_TRUE(polling.resultsRead());
    EXPECT_FALSE(polling.polling());
    EXPECT_FALSE(surveyHost.timer.enabled());
    EXPECT_FALSE(surveyHost.scanRunning);
    EXPECT_FALSE(surveyHost.labelsShown);
    EXPECT_EQ(kit::busyCount(), 0);
    EXPECT_EQ(channel.snapshot().siteSurvey.count, 1);
    EXPECT_EQ(channel.snapshot().siteSurvey.networks[0].ssid, "Net");
}

TEST_F(SiteSurveyPollingTest, GivesUpAfterTwelveQueries) {
    http.setHandler(
        [](const platform::HttpRequest&) { return ScriptedHttp::ok("wlc_scan_state=1"); });
    ASSERT_TRUE(polling.start());
    // 30 s would allow 30 ticks, but polling stops after the twelfth query.
    time.advance(30000);
    EXPECT_EQ(stateQueries(), 12);
    EXPECT_FALSE(polling.polling());
    EXPECT_FALSE(polling.resultsRead());
    EXPECT_FALSE(surveyHost.scanRunning);
    EXPECT_EQ(kit::busyCount(), 0);
}

TEST_F(SiteSurveyPollingTest, AFailedQueryEndsThePolling) {
    http.queueOk("");
    http.queue(ScriptedHttp::status(404, "Not Found"));
    ASSERT_TRUE(polling.start());
    time.advance(1000);
    EXPECT_FALSE(polling.polling());
    EXPECT_FALSE(surveyHost.timer.enabled());
    EXPECT_FALSE(surveyHost.scanRunning);
    // The further 5 s shows that nothing is sent after the failure: only the scan request and one
    // query were made.
    time.advance(5000);
    EXPECT_EQ(http.requestCount(), 2u);
}

TEST_F(SiteSurveyPollingTest, TicksDuringAnotherExchangesCoolDownAreSkippedNotTheEnd) {
    http.queueOk(""); // site_survey
    ASSERT_TRUE(polling.start());
    http.queueTransportError("Socket Error # 10060 Connection timed out.");
    http.queueOk("wlc_scan_state=3");
    http.queueOk("Net,6,2,4,80,00:11:22:33:44:55,1");

    // The transport error holds the channel for its 5 s cool-down. The tick that comes due during
    // it is skipped, and polling stays on.
    EXPECT_FALSE(channel.sendCommand_Version()); // holds the channel 5 s; the poll comes due
    EXPECT_TRUE(polling.polling());
    EXPECT_EQ(stateQueries(), 0);

    time.advance(1000);
    EXPECT_EQ(stateQueries(), 1);
    EXPECT_TRUE(polling.resultsRead());
    EXPECT_EQ(channel.snapshot().siteSurvey.networks[0].ssid, "Net");
}

TEST_F(SiteSurveyPollingTest, AScanThatIsNotTakenNeverPolls) {
    // When the router refuses the scan, start() fails, the scan flag is cleared and the timer is
    // never enabled.
    http.queue(ScriptedHttp::status(500, "Error"));
    EXPECT_FALSE(polling.start());
    EXPECT_FALSE(surveyHost.scanRunning);
    EXPECT_FALSE(surveyHost.timer.enabled());
}

} // namespace
