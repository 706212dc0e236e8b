#pragma once
// The Administration page of the advanced settings window: the router's firmware version, the
// firmware check against the download server, the upload of an image, reset to default and the
// operation mode (router or Ethernet adapter).
#include "channel/Channel.h"
#include "firmware/FirmwareCheck.h"
#include "firmware/FirmwareUpload.h"
#include "kit/Button.h"
#include "kit/Edit.h"
#include "kit/Form.h"
#include "kit/Gauge.h"
#include "kit/GroupBox.h"
#include "kit/Label.h"
#include "kit/PageControl.h"
#include "kit/RadioButton.h"
#include "kit/Timer.h"
#include "ui/advanced/AdvancedPage.h"
#include "ui/texts/MessageCatalogue.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ui {

// What the page needs from the rest of the utility. Everything runs on the UI thread except
// closing, log, downloadClients and uploadFirmware, which the firmware workers call.
class AdministrationPageHost : public AdvancedPageHost {
  public:
    virtual bool closing() = 0;
    // The tray menu's "Reset to default": link check, then the question in the message dialog.
    virtual void resetToDefault() = 0;
    virtual void closeSiteSurvey() = 0;
    // The site survey window's operation mode note follows `swBridge` (1: Ethernet adapter).
    virtual void showSurveyOperationMode(uint32_t swBridge) = 0;
    // Opens `url` with the system's default handler.
    virtual void openUrl(const std::string& url) = 0;
    virtual std::optional<std::string> chooseFileToOpen(const std::string& title,
                                                        const std::string& filter) = 0;
    // The firmware download server, host or host:port.
    virtual std::string downloadServer() = 0;
    virtual std::string temporaryFolder() = 0;
    virtual platform::HttpClientFactory downloadClients() = 0;
    // Asks "There is a new firmware version available..." modally; true when answered Yes.
    virtual bool confirmFirmwareUpgrade() = 0;
    // The router is about to restart: the device-change handling follows it from now on.
    virtual void expectRouterRestart() = 0;
    // The progress notice's firmware mode, its gauge advanced every `tickMs`.
    virtual void startFirmwareProgress(uint32_t tickMs) = 0;
    // The router did not take the image: the notice says so at once.
    virtual void firmwareUploadFailed() = 0;
    // The main form's upload routine: posts the image to the router, reporting to `observer`.
    virtual void uploadFirmware(const std::string& imagePath, const std::string& firmwareLabel,
                                firmware::UploadHost& observer) = 0;
    // The advanced window shows its MAC Address Clone tab only outside Ethernet adapter mode.
    virtual void showMacCloneTab(bool shown) = 0;
    // The advanced window steps aside while the router takes its firmware, and closes after.
    virtual void hideAdvancedWindow() = 0;
    virtual void closeAdvancedWindow() = 0;
};

class AdministrationPage : private firmware::CheckHost, private firmware::UploadHost {
  public:
    AdministrationPage(kit::TabSheet& sheet, channel::Channel& channel,
                       const MessageCatalogue& catalogue, AdministrationPageHost& host,
                       AdvancedFlags& flags);

    // The window opens: the firmware and reset controls need the router on USB.
    void windowShown(bool routerOnUsb);
    // The full refresh reads the version (worker thread).
    void refreshVersion();
    // The full refresh fills the mode from get_state's sw_bridge (UI thread).
    void takeOperationMode(uint32_t swBridge);
    void windowClosed();
    // Ctrl+Shift+T on this page.
    void revealCheckTest();
    // The progress notice saw the router come back after an upload.
    void showFirmwareVersion(const std::string& version);
    // The header version of the image uploaded last.
    const std::string& imageVersion() const { return imageVersion_; }
    // "Ethernet adapter Mode" is checked.
    bool ethernetAdapterMode() const { return RBModeBridge.checked(); }

    void TabSheetAdministrationShow();
    void RBModeBridgeClick();
    void pollModeChange();
    void btnResettodefaultClick();
    void LabLinkClick();
    void LabLinkMouseMove();
    void LabLinkMouseLeave();
    void LabUpgradeFirmwareMsgClick();
    void btnCheckClick();
    void btnCheckTestClick();
    void advanceCheckingDots();
    void beginUpload();
    void btnBrowseClick();
    void btnUploadClick();
    void showUploadProgress();

  private:
    kit::TabSheet& sheet_;

  public:
    kit::Label LabFWVersion{sheet_.form(),
                            {"LabFWVersion", {12, 12, 150, 9}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabFWVersionValue{
        sheet_.form(), {"LabFWVersionValue", {166, 12, 160, 9}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabNewFWFile{sheet_.form(),
                            {"LabNewFWFile", {12, 31, 150, 9}, kit::kAnchorLeft, &sheet_}};
    kit::Edit EdtFWFile{sheet_.form(),
                        {"EdtFWFile", {166, 29, 150, 12}, kit::kAnchorLeft, &sheet_}};
    kit::Button btnBrowse{sheet_.form(),
                          {"btnBrowse", {322, 28, 64, 14}, kit::kAnchorLeft, &sheet_}};
    kit::Button btnUpload{sheet_.form(),
                          {"btnUpload", {392, 28, 64, 14}, kit::kAnchorLeft, &sheet_}};
    kit::Button btnCheck{sheet_.form(), {"btnCheck", {12, 50, 56, 14}, kit::kAnchorLeft, &sheet_}};
    // A tester's button that Ctrl+Shift+T reveals; no key translates it.
    kit::Button btnCheckTest{
        sheet_.form(),
        {"btnCheckTest", {74, 50, 56, 14}, "Check(test)", kit::kAnchorLeft, &sheet_}};
    kit::Label LabCheckFirmwareMsg{
        sheet_.form(), {"LabCheckFirmwareMsg", {136, 50, 350, 18}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabLink{sheet_.form(), {"LabLink", {12, 74, 470, 9}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabUpgradeFirmwareMsg{
        sheet_.form(), {"LabUpgradeFirmwareMsg", {12, 74, 470, 18}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabResettodefault{
        sheet_.form(), {"LabResettodefault", {12, 103, 150, 9}, kit::kAnchorLeft, &sheet_}};
    kit::Button btnResettodefault{
        sheet_.form(), {"btnResettodefault", {166, 100, 150, 14}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabResettodefaultMsg{
        sheet_.form(), {"LabResettodefaultMsg", {12, 120, 470, 18}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabOperationMode{sheet_.form(),
                                {"LabOperationMode", {12, 146, 120, 9}, kit::kAnchorLeft, &sheet_}};
    kit::GroupBox GroupBoxMode{sheet_.form(),
                               {"GroupBoxMode", {12, 158, 474, 96}, kit::kAnchorLeft, &sheet_}};
    kit::Label LabMode{sheet_.form(),
                       {"LabMode", {10, 14, 40, 9}, kit::kAnchorLeft, &GroupBoxMode}};
    kit::RadioButton RBModeBridge{
        sheet_.form(), {"RBModeBridge", {54, 13, 130, 10}, kit::kAnchorLeft, &GroupBoxMode}};
    kit::RadioButton RBModeRouter{
        sheet_.form(), {"RBModeRouter", {190, 13, 130, 10}, kit::kAnchorLeft, &GroupBoxMode}};
    kit::Label LabOperationModeMsg{
        sheet_.form(), {"LabOperationModeMsg", {10, 32, 454, 56}, kit::kAnchorLeft, &GroupBoxMode}};
    kit::Gauge pbS{sheet_.form(), "pbS", &sheet_};
    kit::Edit EdtFWMsg{sheet_.form(), "EdtFWMsg", &sheet_};
    kit::Label ansiDownloadFileDestTrx{sheet_.form(), "ansiDownloadFileDestTrx", &sheet_};

    kit::Timer checkingDotsTimer{500};
    kit::Timer uploadStartTimer{100};
    kit::Timer modeChangePollTimer{5000};
    kit::Timer uploadProgressTimer{1000};

  private:
    // firmware::CheckHost and firmware::UploadHost, called on the workers.
    bool closing() const override;
    void log(const std::string& line) override;
    void checkEnded(const std::string& catalogueKey) override;
    void newerFirmwareFound(const std::string& model, const std::string& version) override;
    void imageRefused(const std::string& catalogueKey) override;
    void uploadStarting(const firmware::UploadPlan& plan) override;
    void uploadProgress(uint64_t sent, uint64_t total) override;
    void uploadFailed(const std::string& errorText) override;
    void uploadDelivered(const std::string& answer) override;

    // get_version on a worker; false when the router did not answer.
    bool readVersion();
    void showModeText(bool bridge);
    void startCheck();
    void uploadImage(const std::string& path);
    void uploadEnded(const std::string& answer);
    std::string catalogueText(const std::string& key) const;

    channel::Channel& channel_;
    const MessageCatalogue& catalogue_;
    AdministrationPageHost& host_;
    AdvancedFlags& flags_;

    std::atomic<bool> versionKnown_{false};
    std::string currentVersion_; // the router's firmver, for the check; UI thread
    bool modeReady_ = false;
    int modePolls_ = 0;
    int checkFrame_ = 0;
    bool testFolders_ = false;
    std::string imageVersion_;
    std::atomic<uint64_t> uploadSent_{0};
    std::atomic<uint64_t> uploadTotal_{0};
};

} // namespace ui
