#pragma once
// The one place the rest of the utility reaches the site survey window through. Until that
// window is built, each request is logged as not part of this build.
class Pathwise;

class SiteSurveyLink {
  public:
    explicit SiteSurveyLink(Pathwise& app) : app_(app) {}
    // As a click on the tray icon: opens the window at the taskbar corner.
    void open();
    void showInitializing(bool initializing);
    void showLink(bool up);
    // TimerWLCState, which follows the router's link while the window is open.
    void stopLinkTimer();

  private:
    Pathwise& app_;
};
