/*
 * Stands in for the utility behind the Administration page. Each request it gets is recorded as a
 * short text under a lock, because the check and the upload run on workers, while window requests
 * go to windowEvents, which only the UI thread touches. Tests steer its answers through public
 * fields such as the chosen file, the upgrade answer and the temporary folder. The upload is
 * handed to the real firmware::uploadFirmware with the router factory, so the scripted router sees
 * it.
 */
#pragma once
// Records what the Administration page asks of the utility; the upload goes to a router through
// the real upload routine.
#include "advanced/FakeSettingsChangeHost.h"
#include "platform/Threads.h"
#include "ui/advanced/pages/AdministrationPage.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

class FakeAdministrationPageHost : public FakeSettingsChangeHost<ui::AdministrationPageHost> {
  public:
    // Commands and the upload go to `routerHost` through `router`, the download server is
    // reached through `files`.
    FakeAdministrationPageHost(platform::HttpClientFactory router, std::string routerHost,
                               platform::HttpClientFactory files)
        : router_(std::move(router)), routerHost_(std::move(routerHost)), files_(std::move(files)) {
    }

    void log(const std::string& line) override { record("log " + line); }
    bool routerOnUsb() override { return true; }
    void setNotificationTimer(bool enabled) override {
        record(enabled ? "notification timer on" : "notification timer off");
    }
    // Neither recorded nor acted on, like the charset and closing answers below.
    void setSurveyStateTimer(bool) override {}
    bool guestPromptChosen() override { return false; }
    void reapplyLanguageCharset() override {}
    bool closing() override { return false; }
    void resetToDefault() override { record("reset"); }
    void closeSiteSurvey() override { record("site survey closed"); }
    void showSurveyOperationMode(uint32_t swBridge) override {
        record("survey mode " + std::to_string(swBridge));
    }
    void openUrl(const std::string& url) override { record("open " + url); }
    std::optional<std::string> chooseFileToOpen(const std::string& title,
                                                const std::string& filter) override {
        record("file dialog " + title + " " + filter);
        // An empty optional, the default, answers as a cancelled dialog.
        return chosenFile;
    }
    std::string downloadServer() override { return server; }
    std::string temporaryFolder() override { return tempFolder; }
    platform::HttpClientFactory downloadClients() override { return files_; }
    bool confirmFirmwareUpgrade() override {
        record("asked to upgrade");
        return upgradeAnswer;
    }
    void expectRouterRestart() override { record("router restart expected"); }
    void startFirmwareProgress(uint32_t tickMs) override {
        record("firmware progress " + std::to_string(tickMs));
    }
    void firmwareUploadFailed() override { record("upload failed"); }
    // The model is fixed and the router host is the one given to the constructor; the page's
    // observer is passed through unchanged.
    void uploadFirmware(const std::string& imagePath, const std::string& firmwareLabel,
                        firmware::UploadHost& observer) override {
        firmware::UploadSetup setup;
        setup.routerHost = routerHost_;
        setup.model = "QX-410ZKP";
        setup.firmwareLabel = firmwareLabel;
        firmware::uploadFirmware(setup, imagePath, router_, observer);
    }

    void showMacCloneTab(bool shown) override {
        windowEvents.push_back(shown ? "show MAC tab" : "hide MAC tab");
    }
    void hideAdvancedWindow() override { windowEvents.push_back("hide"); }
    void closeAdvancedWindow() override { windowEvents.push_back("close"); }

    // Reads under the lock, since workers may still be recording.
    bool called(const std::string& call) const {
        platform::ScopedLock hold(lock_);
        return std::find(calls_.begin(), calls_.end(), call) != calls_.end();
    }
    // Returns a copy taken under the lock, in call order.
    std::vector<std::string> calls() const {
        platform::ScopedLock hold(lock_);
        return calls_;
    }

    std::string server = "files.test"; // the download server
    std::optional<std::string> chosenFile;
    std::string tempFolder;
    bool upgradeAnswer = true;
    // What the page asked of its window, in order (UI thread).
    std::vector<std::string> windowEvents;

  private:
    // Every recorded call goes through here, so calls from the UI thread and from workers never
    // push into the vector at once.
    void record(const std::string& call) {
        platform::ScopedLock hold(lock_);
        calls_.push_back(call);
    }

    platform::HttpClientFactory router_;
    std::string routerHost_;
    platform::HttpClientFactory files_;
    // Mutable so the const readers can take it.
    mutable platform::Lock lock_;
    std::vector<std::string> calls_;
};
