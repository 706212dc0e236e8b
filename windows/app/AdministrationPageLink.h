/*
 * Declares the Administration page's host adapter, which is built on AdvancedPageLink with its
 * constructors inherited. It overrides each ui::AdministrationPageHost callback: closing checks,
 * survey adjustments, downloads, firmware upgrade and window control.
 */
#pragma once
#include "app/AdvancedPageLink.h"
#include "ui/advanced/pages/AdministrationPage.h"

// The utility's side of the advanced window's Administration page.
class AdministrationPageLink : public AdvancedPageLink<ui::AdministrationPageHost> {
  public:
    using AdvancedPageLink::AdvancedPageLink;
    bool closing() override;
    void resetToDefault() override;
    void closeSiteSurvey() override;
    void showSurveyOperationMode(uint32_t swBridge) override;
    void openUrl(const std::string& url) override;
    std::optional<std::string> chooseFileToOpen(const std::string& title,
                                                const std::string& filter) override;
    std::string downloadServer() override;
    std::string temporaryFolder() override;
    platform::HttpClientFactory downloadClients() override;
    // Returns true only when the shown question was answered with a confirmation.
    bool confirmFirmwareUpgrade() override;
    void expectRouterRestart() override;
    void startFirmwareProgress(uint32_t tickMs) override;
    void firmwareUploadFailed() override;
    void uploadFirmware(const std::string& imagePath, const std::string& firmwareLabel,
                        firmware::UploadHost& observer) override;
    void showMacCloneTab(bool shown) override;
    void hideAdvancedWindow() override;
    void closeAdvancedWindow() override;
};
