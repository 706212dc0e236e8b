/*
 * Free functions behind AdvancedPageLink's overrides. Each one reads or switches one piece of the
 * running Pathwise: the main form, the site survey form or the host network's adapter lists.
 */
#include "app/AdvancedPageLink.h"

#include "app/Pathwise.h"
#include "shell/DebugLog.h"
#include "ui/texts/Languages.h"

namespace advanced_page {

void log(const std::string& line) {
    DebugLog(line);
}

bool routerOnUsb(Pathwise& app) {
    return app.hostNetwork->lists.routerOnUsb();
}

void setNotificationTimer(Pathwise& app, bool enabled) {
    app.main->guestPollTimer.setEnabled(enabled);
}

void setSurveyStateTimer(Pathwise& app, bool enabled) {
    app.forms->siteSurvey.linkStatePollTimer.setEnabled(enabled);
}

bool guestPromptChosen(Pathwise& app) {
    // This reads the site survey's RBPopupOn button, so the advanced pages and the survey window
    // share one guest prompt setting.
    return app.forms->siteSurvey.RBPopupOn.checked();
}

void reapplyLanguageCharset(Pathwise& app, kit::Form& form) {
    const int language = app.main->currentLanguage;
    // Only these three language numbers reapply a charset, and only when the number is found in
    // the language table. Any other language leaves the form's fonts alone.
    if (language != 1041 && language != 1042 && language != 1054) return;
    if (const ui::Language* found = ui::languageByNumber(language))
        form.setFontCharset(found->charset);
}

void reapplyAdvancedCharset(Pathwise& app) {
    reapplyLanguageCharset(app, app.forms->advanced);
}

} // namespace advanced_page
