#pragma once
// A site survey: the scan is started, its state polled about once a second (at most 12 times)
// until the router reports it finished, and then the results are read.
#include "channel/Channel.h"

namespace channel {

// What the polling drives on the main form and the site survey window.
class SurveyPollingHost {
  public:
    virtual ~SurveyPollingHost() = default;
    virtual void startPollTimer() = 0; // surveyStatePollTimer, 1000 ms
    virtual void stopPollTimer() = 0;
    virtual void clearScanRunning() = 0;
    virtual void hideScanLabels() = 0; // LabSearchingMsg, LabInitializingMsg
};

class SiteSurveyPolling {
  public:
    SiteSurveyPolling(Channel& channel, SurveyPollingHost& host);
    ~SiteSurveyPolling();

    // Clears the survey table and starts the scan; polling starts when the router took it.
    bool start();
    // One tick of surveyStatePollTimer.
    void tick();
    bool polling() const { return polling_; }
    // The last scan finished and its results were read.
    bool resultsRead() const { return resultsRead_; }

  private:
    void stop();

    Channel& channel_;
    SurveyPollingHost& host_;
    int polls_ = 0;
    bool polling_ = false;
    bool resultsRead_ = false;
    bool busyCursor_ = false;
};

} // namespace channel
