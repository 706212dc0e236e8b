// The Administration page's firmware check, its animation and the upload of an image.
#include "ui/advanced/pages/AdministrationPage.h"

#include "kit/EventLoop.h"
#include "platform/LocalFile.h"
#include "ui/notices/Mesg2.h"

namespace ui {

namespace {
// The checking message cycles through 0, 1 and 2 trailing dots.
constexpr int kCheckFrames = 3;
}

// A key the catalogue does not know gives empty text, which blanks the message.
std::string AdministrationPage::catalogueText(const std::string& key) const {
    const std::optional<Msg> entry = MessageCatalogue::find(key);
    return entry ? catalogue_.text(*entry) : std::string();
}

bool AdministrationPage::closing() const {
    return host_.closing();
}

void AdministrationPage::log(const std::string& line) {
    host_.log(line);
}

void AdministrationPage::btnCheckClick() {
    // This beginBusy is ended by the endBusy at the end of the check worker in startCheck. Any
    // dots from an earlier check are stopped and cleared first.
    kit::beginBusy();
    checkingDotsTimer.setEnabled(false);
    LabCheckFirmwareMsg.setCaption("");
    startCheck();
}

void AdministrationPage::btnCheckTestClick() {
    // testFolders_ is never cleared, so every later check from this page also uses the test
    // folders.
    testFolders_ = true;
    btnCheckClick();
}

void AdministrationPage::startCheck() {
    firmware::CheckSetup setup;
    setup.server = host_.downloadServer();
    // The test folder replaces both the info folder and the firmware folder.
    if (testFolders_) setup.infoFolder = setup.firmwareFolder = firmware::kTestFolder;
    setup.localFolder = host_.temporaryFolder();
    setup.model = firmware::kRouterModel;
    setup.currentVersion = currentVersion_;
    ansiDownloadFileDestTrx.setCaption("");
    checkFrame_ = 0;
    checkingDotsTimer.setEnabled(true);
    // The worker gets its own copy of setup. runFirmwareCheck reports through this page's
    // checkEnded and newerFirmwareFound while it runs on the worker.
    kit::startThread([this, setup] {
        const firmware::CheckResult result =
            firmware::runFirmwareCheck(setup, host_.downloadClients(), *this);
        // The image path is kept in the hidden label. uploadStartTimer fires 100 ms later into
        // beginUpload, which reads the path back.
        if (result.imageReady)
            kit::post([this, path = result.imagePath] {
                ansiDownloadFileDestTrx.setCaption(path);
                uploadStartTimer.setEnabled(true);
            });
        // Runs whether or not an image was downloaded, which ends the busy state from
        // btnCheckClick.
        kit::endBusy();
    });
}

void AdministrationPage::advanceCheckingDots() {
    // For example, frames 0, 1 and 2 show the message with no dots, one dot and two dots; then
    // frame 0 comes again, one frame every 500 ms.
    const int frame = checkFrame_;
    checkFrame_ = (checkFrame_ + 1) % kCheckFrames;
    LabCheckFirmwareMsg.setCaption(catalogue_.text(Msg::Check_Msg1) + std::string(frame, '.'));
}

void AdministrationPage::checkEnded(const std::string& catalogueKey) {
    kit::post([this, catalogueKey] {
        checkingDotsTimer.setEnabled(false);
        LabCheckFirmwareMsg.setCaption(catalogueText(catalogueKey));
    });
}

// Model and version are unused here; a newer image closes the site survey and stops its
// notification timer.
void AdministrationPage::newerFirmwareFound(const std::string&, const std::string&) {
    kit::post([this] {
        host_.setNotificationTimer(false);
        host_.log("FormSiteSurvey->Close7");
        host_.closeSiteSurvey();
    });
}

void AdministrationPage::beginUpload() {
    // Stopping the timer first makes the start one-shot.
    uploadStartTimer.setEnabled(false);
    // Answering No leaves the downloaded image unused.
    if (!host_.confirmFirmwareUpgrade()) return;
    const std::string path = ansiDownloadFileDestTrx.caption();
    // A path whose size check fails shows Check_Error2 instead of starting an upload.
    if (!platform::localFileSize(path)) {
        checkingDotsTimer.setEnabled(false);
        LabCheckFirmwareMsg.setCaption(catalogue_.text(Msg::Check_Error2));
        return;
    }
    uploadImage(path);
}

void AdministrationPage::btnBrowseClick() {
    const std::optional<std::string> chosen =
        host_.chooseFileToOpen("Open skin", "Firmware Files (*.trx)|*.trx|All Files (*.*)|*.*");
    // A cancelled dialog leaves the typed path unchanged.
    if (chosen) EdtFWFile.setText(*chosen);
}

void AdministrationPage::btnUploadClick() {
    uploadImage(EdtFWFile.text());
}

// The image is checked before anything stops or closes; the router is told nothing of a bad one.
void AdministrationPage::uploadImage(const std::string& path) {
    // The version shown now is passed to the host's upload routine as the firmware label.
    const std::string label = LabFWVersionValue.caption();
    // The counters are cleared before the worker starts, so the progress timer never shows the
    // previous upload's numbers.
    uploadSent_ = 0;
    uploadTotal_ = 0;
    kit::startThread([this, path, label] { host_.uploadFirmware(path, label, *this); });
}

void AdministrationPage::imageRefused(const std::string& catalogueKey) {
    kit::post([this, catalogueKey] {
        // An unknown refusal key falls back to Mesg_UpgradeFW3.
        const std::optional<Msg> entry = MessageCatalogue::find(catalogueKey);
        host_.showMessage(entry.value_or(Msg::Mesg_UpgradeFW3), kMessageError);
    });
}

void AdministrationPage::uploadStarting(const firmware::UploadPlan& plan) {
    // The total is stored on the worker before the post, so it is set before uploadProgressTimer
    // is enabled.
    uploadTotal_ = plan.bodySize;
    kit::post([this, plan] {
        host_.setNotificationTimer(false);
        host_.log("FormSiteSurvey->Close7");
        host_.closeSiteSurvey();
        // Kept for imageVersion().
        imageVersion_ = plan.imageVersion;
        host_.hideAdvancedWindow();
        host_.expectRouterRestart();
        host_.startFirmwareProgress(plan.tickMs);
        pbS.setRange(0, static_cast<int>(plan.bodySize));
        pbS.setProgress(0);
        uploadProgressTimer.setEnabled(true);
    });
}

void AdministrationPage::uploadProgress(uint64_t sent, uint64_t) {
    // Only the sent count is kept; the total comes from the plan. The UI timer copies it once a
    // second.
    uploadSent_ = sent;
}

void AdministrationPage::showUploadProgress() {
    const uint64_t sent = uploadSent_;
    pbS.setProgress(static_cast<int>(sent));
    // EdtFWMsg reads as "sent//total", for example "4096//8192".
    EdtFWMsg.setText(std::to_string(sent) + "//" + std::to_string(uploadTotal_.load()));
}

void AdministrationPage::uploadEnded(const std::string& answer) {
    // Stops the progress timer, leaves the answer or error in EdtFWMsg and closes the advanced
    // window.
    uploadProgressTimer.setEnabled(false);
    EdtFWMsg.setText(answer);
    host_.closeAdvancedWindow();
}

void AdministrationPage::uploadFailed(const std::string& errorText) {
    kit::post([this, errorText] {
        uploadEnded(errorText);
        // The notice is told of the failure after the window has closed.
        host_.firmwareUploadFailed();
    });
}

void AdministrationPage::uploadDelivered(const std::string& answer) {
    kit::post([this, answer] {
        // One last copy shows the final sent count before the upload ends.
        showUploadProgress();
        uploadEnded(answer);
    });
}

} // namespace ui
