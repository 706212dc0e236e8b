/*
 * Answers ui::ApproveNoticeHost from the running Pathwise: its closing flag, site survey
 * visibility, taskbar placement from the host network services, the survey's pop-up switch and the
 * current language's charset.
 */
#include "app/ApproveNoticeLink.h"

#include "app/Pathwise.h"
#include "shell/DebugLog.h"
#include "shell/MainFormSeams.h"
#include "ui/texts/Languages.h"

void ApproveNoticeLink::log(const std::string& text) {
    DebugLog(text);
}

bool ApproveNoticeLink::closing() {
    return app_.main->closing;
}

bool ApproveNoticeLink::siteSurveyOpen() {
    return app_.forms->siteSurvey.visible();
}

bool ApproveNoticeLink::taskbarPosition(platform::TaskbarPosition& position) {
    return app_.environment.hostNet.taskbar.position(position);
}

platform::ScreenRect ApproveNoticeLink::workArea() {
    return app_.environment.hostNet.taskbar.workArea();
}

bool ApproveNoticeLink::guestPromptOn() {
    return app_.forms->siteSurvey.RBPopupOn.checked();
}

int ApproveNoticeLink::languageCharset() {
    const ui::Language* language = ui::languageByNumber(app_.main->currentLanguage);
    // An unknown language number yields ui::kNoCharset.
    return language ? language->charset : ui::kNoCharset;
}

void ApproveNoticeLink::guestDecisionMade(bool routerTookIt) {
    ui::GuestManagementPage& page = app_.forms->advanced.guestManagementPage;
    // The Guest Management tab is shown again only when the router took the decision and the
    // window was opened on that page. Its lists are marked stale either way.
    if (routerTookIt && app_.main->openedOnGuestManagement) page.TabSheetUserControlShow();
    page.markListsStale();
}
