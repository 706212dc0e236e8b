#include "channel/SiteSurveyPolling.h"

#include "kit/EventLoop.h"

namespace channel {

namespace {
constexpr int kPollsBeforeGivingUp = 10;
constexpr uint32_t kScanFinished = 2; // states above it mean the results are ready
} // namespace

SiteSurveyPolling::SiteSurveyPolling(Channel& channel, SurveyPollingHost& host)
    : channel_(channel), host_(host) {}

SiteSurveyPolling::~SiteSurveyPolling() {
    if (busyCursor_) kit::endBusy();
}

bool SiteSurveyPolling::start() {
    if (!channel_.sendCommand_SiteSurvey()) {
        host_.clearScanRunning();
        return false;
    }
    polls_ = 0;
    polling_ = true;
    resultsRead_ = false;
    host_.startPollTimer();
    return true;
}

void SiteSurveyPolling::tick() {
    if (channel_.busy()) return; // another exchange or the cool-down: ask at the next tick
    if (!busyCursor_) {
        kit::beginBusy();
        busyCursor_ = true;
    }
    // The last round still asks once more, so a scan is polled at most 12 times.
    if (polls_++ > kPollsBeforeGivingUp) stop();
    if (!channel_.sendCommand_GetSiteSurveyState(WAIT_SITESURVEY_STATE)) {
        stop();
        return;
    }
    if (channel_.snapshot().wlc_scan_state > kScanFinished) {
        host_.stopPollTimer();
        host_.hideScanLabels();
        resultsRead_ = channel_.sendCommand_GetSiteSurveyState(WAIT_SITESURVEY_RESULT);
        stop();
    }
}

void SiteSurveyPolling::stop() {
    if (busyCursor_) {
        kit::endBusy();
        busyCursor_ = false;
    }
    polling_ = false;
    host_.clearScanRunning();
    host_.stopPollTimer();
    host_.hideScanLabels();
}

} // namespace channel
