#include "app/SiteSurveyLink.h"

#include "app/Pathwise.h"
#include "shell/MainFormSeams.h"

void SiteSurveyLink::open() {
    logMissingFeature("site survey window");
}

void SiteSurveyLink::showInitializing(bool) {
    logMissingFeature("site survey window");
}

void SiteSurveyLink::showLink(bool) {
    logMissingFeature("site survey window");
}

void SiteSurveyLink::stopLinkTimer() {
    if (app_.forms) app_.forms->siteSurvey.TimerWLCState.setEnabled(false);
}
