// Host Wi-Fi control inside the whole utility: the wrapper bound at creation and opened at the
// main form's first show, the private network joined on the computer's Wi-Fi adapter through
// the links, privateNetworkJoinTimer taken, the handle closed at the end.
#include "app/Pathwise.h"
#include "app/RepairEntry.h"
#include "app/SingleInstanceEntry.h"
#include "hostwifi/GuidText.h"
#include "hostwifi/NativeWifiProfile.h"
#include "kit/EventLoop.h"
#include "kit/HeadlessBackend.h"
#include "kit/VirtualTime.h"
#include "platform/fake/FakeServices.h"
#include "platform/hostnet/fake/FakeHostNetServices.h"
#include "platform/http/ScriptedHttp.h"
#include "platform/wifi/fake/FakeWifiServices.h"
#include "shell/DebugLog.h"
#include "shell/Settings.h"

#include <gtest/gtest.h>

namespace {

const char* const kWifiGuid = "{6B29FC40-CA47-1067-B31D-00DD010662DA}";

class HostWifiTest : public ::testing::Test {
  protected:
    // The debug log is routed to the fake output before anything can log. The headless backend is
    // reset so no forms or modal hook carry over from an earlier test. The destructor undoes both
    // steps in the same order.
    HostWifiTest() {
        setDebugLogOutput(&fakes.debugOutput);
        kit::headless().reset();
        // One adapter of type IEEE 802.11 with DHCP on, one address and one gateway. Its name is
        // the same GUID that the NDIS device path and the native Wi-Fi interface below use, so all
        // three fakes describe the same adapter.
        hostNet.ipHelper.setAdapters({{kWifiGuid,
                                       {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e},
                                       platform::kIfTypeIeee80211,
                                       true,
                                       {{"192.168.1.20", "255.255.255.0"}},
                                       {"192.168.1.1"}}});
        // The driver says Wi-Fi.
        hostNet.ndis.adapters[std::string("\\Device\\") + kWifiGuid].physicalMedium = 1;
        // The native Wi-Fi interface takes its GUID from the same text as the IP helper adapter,
        // so the utility can match the interface to the adapter it found.
        platform::FakeWlanInterface wlan;
        hostwifi::parseGuid(kWifiGuid, wlan.info.guid);
        wifi.nativeWifi.interfaces.push_back(wlan);
        // The CurrentUser settings key exists before the utility starts. The protected-key test
        // later opens it again with createKey to read PKEY.
        fakes.registry.createKey(platform::RegistryHive::CurrentUser, kSettingsKeyPath);
    }
    ~HostWifiTest() override {
        kit::headless().reset();
        setDebugLogOutput(nullptr);
    }

    // Builds an environment with a language file that does not exist and no-op callbacks, then
    // runs the whole utility under the single-instance guard and returns its exit code.
    // atTheDialog is called with the running app from inside the modal administration dialog,
    // which is where every test does its work.
    int run(const std::function<void(Pathwise&)>& atTheDialog) {
        AppEnvironment env{
            fakes.services(),  hostNet.services(),          threadWindows,
            http.factory(),    "/nonexistent/Linkdesk.txt", [](kit::Form&, MessageHook) {},
            [](const char*) {}};
        // env.wifi points at this local, which lives until run returns and so outlives the
        // utility.
        platform::WifiServices services = wifi.services();
        env.wifi = &services;
        // Set inside the single-instance body just before app.run(). The modal hook only fires
        // during run, so it always sees a live app.
        Pathwise* running = nullptr;
        // TFormMesg2 is answered here so any question the utility asks is recorded. Every other
        // modal is taken as the administration dialog: the test body runs, then Cancel closes the
        // dialog, which ends the run.
        kit::headless().onModal = [&](kit::Form& form) {
            if (form.className() == "TFormMesg2") {
                // The modal question: noted and answered No.
                auto& message = static_cast<ui::TFormMesg2&>(form);
                questions.push_back(message.LabMsg1.caption());
                message.btnNo.click();
                return;
            }
            atTheDialog(*running);
            static_cast<ui::TFormAdministration&>(form).btnCancel.click();
        };
        return RunAsSingleInstance(
            fakes.singleInstance,
            [&] {
                Pathwise app(env);
                running = &app;
                return app.run();
            },
            [](const char*) {});
    }

    // Substring search over every captured debug line. It serves both ways: proving a line was
    // written and proving a key never reached the log.
    bool logged(const std::string& text) const {
        for (const auto& line : fakes.debugOutput.lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // Declared first, so it is constructed before the fakes and destroyed after them.
    kit::testing::VirtualTime time;
    platform::FakeServices fakes;
    platform::FakeHostNetServices hostNet;
    platform::FakeWifiServices wifi;
    platform::ScriptedHttp http;
    NoHelperWindows threadWindows;
    // Captions of each TFormMesg2 question in the order asked. The channel warning test clears it
    // for each case.
    std::vector<std::string> questions;
};

TEST_F(HostWifiTest, JoinInstallsAndConnectsOnTheComputersWifi) {
    EXPECT_EQ(run([&](Pathwise& app) {
                  // By the time the dialog shows, the wrapper has already opened the native Wi-Fi
                  // handle, once, asking for client version 2.
                  EXPECT_EQ(wifi.nativeWifi.clientVersions, std::vector<uint32_t>{2});
                  // The record is {ssid, key, hidden, cipher, auth}. The profile check below
                  // passes the same values to CreateNativeWiFiProfile as (ssid, 32, 0, key, 8),
                  // with auth and cipher in other positions.
                  app.hostNetLink.recordPrivateNetwork({"QX-Private", "secret&key", 0, 8, 32});
                  app.hostNetLink.joinPrivateNetwork();
                  std::string ssid;
                  EXPECT_TRUE(app.hostNetLink.nativeWifiCurrentSsid(0, ssid));
                  EXPECT_EQ(ssid, "QX-Private");
                  // Joined already: the timer leaves the computer's Wi-Fi alone.
                  const size_t documents = wifi.nativeWifi.setProfileDocuments.size();
                  // Called directly rather than waited for, so the test controls exactly when the
                  // timer fires.
                  app.main->privateNetworkJoinTimer.onTimer();
                  EXPECT_EQ(wifi.nativeWifi.setProfileDocuments.size(), documents);
              }),
              0);
    // Exactly one profile document after the run: the join installed it and the timer added
    // nothing.
    ASSERT_EQ(wifi.nativeWifi.setProfileDocuments.size(), 1u);
    EXPECT_EQ(wifi.nativeWifi.setProfileDocuments[0],
              hostwifi::CreateNativeWiFiProfile("QX-Private", 32, 0, "secret&key", 8));
    EXPECT_EQ(wifi.nativeWifi.callCount("WlanConnect QX-Private"), 1u);
    // Empty only if the handle opened at the first show was closed when the utility ended.
    EXPECT_TRUE(wifi.nativeWifi.openHandles.empty());
    EXPECT_TRUE(logged("LoadLibrary(wlanapi.dll) Success"));
    // "secret" is a substring of the key "secret&key", so no debug line may contain any part of
    // the key.
    EXPECT_FALSE(logged("secret"));
}

TEST_F(HostWifiTest, WithoutTheLibraryTheUtilityStillRuns) {
    // With the library missing the wrapper makes no native Wi-Fi calls at all. The join still
    // returns and the run still ends with 0.
    wifi.nativeWifi.libraryPresent = false;
    EXPECT_EQ(run([&](Pathwise& app) {
                  app.hostNetLink.recordPrivateNetwork({"QX-Private", "k", 0, 1, 1});
                  app.hostNetLink.joinPrivateNetwork();
              }),
              0);
    EXPECT_TRUE(logged("Cannot find wlanapi.dll to load"));
    EXPECT_TRUE(wifi.nativeWifi.calls.empty());
}

TEST_F(HostWifiTest,
       AConfirmedPrivateNetworkChangeReachesTheComputerAndItsRecordKeepsTheKeyProtected) {
    // Taken inside the dialog, because the utility may already have installed profiles before the
    // edit form is used.
    size_t profilesBefore = 0;
    EXPECT_EQ(run([&](Pathwise& app) {
                  profilesBefore = wifi.nativeWifi.setProfileDocuments.size();
                  ui::TFormWirelessSettingEdit& edit = app.forms->wirelessSettingEdit;
                  edit.setCurrentSsid("QX-410ZKP");
                  edit.show();
                  edit.cbAuthen.select(3); // WPA2-Personal
                  edit.EdtNewSSID.setText("Home&Net");
                  edit.EdtNewPassword.setText("passphrase1");
                  // Reached over Wi-Fi: the change waits for the user's Yes.
                  edit.btnSSIDSetClick();
                  EXPECT_TRUE(app.forms->mesg2.btnYes.visible());
                  EXPECT_EQ(http.requestCount(), 0u);
                  app.forms->mesg2.btnYesClick();
                  EXPECT_FALSE(edit.open());
                  // After Yes the stored record holds the new network. Its auth 32 and cipher 8
                  // are the native profile codes, while the router command below carries wl_auth=2
                  // and wl_encrypt=4 for the same choice.
                  const auto record = app.hostWifi->record.read();
                  ASSERT_TRUE(record);
                  EXPECT_EQ(record->ssid, "Home&Net");
                  EXPECT_EQ(record->key, "passphrase1");
                  EXPECT_EQ(record->authCode, 32);
                  EXPECT_EQ(record->cipherCode, 8);
              }),
              0);
    ASSERT_FALSE(http.requests().empty());
    // The '&' in the SSID must travel as %26, so it does not split the query into another field.
    EXPECT_NE(http.requests()[0].url.find("action_mode=set_private&wl_ssid=Home%26Net&wl_hidden=0"
                                          "&wl_auth=2&wl_encrypt=4&wl_key=passphrase1"),
              std::string::npos);
    // The new network's profile; joining it afterwards may install the same one again.
    ASSERT_GT(wifi.nativeWifi.setProfileDocuments.size(), profilesBefore);
    EXPECT_EQ(wifi.nativeWifi.setProfileDocuments.back(),
              hostwifi::CreateNativeWiFiProfile("Home&Net", 32, 0, "passphrase1", 8));
    // createKey opens the existing key. The key is stored under PKEY as binary data, not as a
    // string, and the passphrase is never logged.
    const auto stored =
        fakes.registry.createKey(platform::RegistryHive::CurrentUser, kSettingsKeyPath)
            ->queryValue("PKEY", platform::kUnlimitedRegistryBytes);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->type, platform::RegistryType::Binary);
    EXPECT_FALSE(logged("passphrase1"));
}

// A standard user on Windows 7: the import the user asked for reads the saved keys through an
// elevated instance of the utility, which may also be declined.
TEST_F(HostWifiTest, AStandardUsersExportReadsTheKeysThroughTheElevatedInstance) {
    // A standard user whose settings import needs elevation. The saved profile "Home" holds the
    // key that only the elevated read can return.
    wifi.token.isElevated = false;
    hostNet.elevation.isNeeded = true;
    wifi.nativeWifi.interfaces[0].profiles.push_back(
        {"Home", hostwifi::CreateNativeWiFiProfile("Home", 32, 0, "home key 1", 8), 0});
    platform::FakeProcessToken elevatedToken;
    elevatedToken.isElevated = true;
    // Stands in for the elevated process. It runs RunRepair in this process with the same fakes
    // but an elevated token, and returns its result as the exit code.
    hostNet.elevation.elevatedInstance = [&](const std::vector<std::string>& arguments) {
        platform::HostNetServices hostNetServices = hostNet.services();
        platform::WifiServices elevated = wifi.services();
        platform::WifiServices asAdministrator{elevated.nativeWifi, elevated.serviceControl,
                                               elevated.provisioning, elevatedToken,
                                               elevated.dataProtection};
        return uint32_t(RunRepair(fakes.registry, fakes.systemInfo, hostNetServices,
                                  asAdministrator, arguments));
    };
    // Runs the utility once with the given elevation outcome. It returns true if any request, URL
    // or body, carried set_wlprofile together with the key encoded as home%20key%201.
    const auto exported = [&](platform::ElevatedOutcome outcome) {
        hostNet.elevation.outcome = outcome;
        http.clearRequests();
        run([&](Pathwise& app) {
            app.hostWifi->import.importRequested = true;
            app.hostWifi->sendPendingProfileExport();
        });
        for (const platform::HttpRequest& request : http.requests()) {
            const std::string sent = request.url + request.body;
            if (sent.find("set_wlprofile") != std::string::npos &&
                sent.find("home%20key%201") != std::string::npos)
                return true;
        }
        return false;
    };
    // Refused first: the key cannot be read and the refusal is logged. Then Ran: the export goes
    // out.
    EXPECT_FALSE(exported(platform::ElevatedOutcome::Refused));
    EXPECT_TRUE(logged("Repair not made: administrator rights were refused."));
    EXPECT_TRUE(exported(platform::ElevatedOutcome::Ran));
    // Both attempts reach the elevation fake, the refused one too. The second run's argument at
    // index 1 names the read-profiles task.
    ASSERT_EQ(hostNet.elevation.runs.size(), 2u);
    EXPECT_EQ(hostNet.elevation.runs[1][1], "read-profiles");
    EXPECT_FALSE(logged("home key 1"));
}

// The computer reaches the router over its own Wi-Fi, so Connect first warns that the link may
// drop while the router changes channel, unless the user asked not to be told again.
TEST_F(HostWifiTest, TheChannelWarningShowsUnlessReadDisconnectInfoIsOne) {
    const auto machine = platform::RegistryHive::LocalMachine;
    struct Case {
        const char* what;
        // std::nullopt means the value is deleted rather than written.
        std::optional<std::string> value; // ReadDisconnectInfo; none: missing
        bool keyOpens;
        bool warned;
    };
    const Case cases[] = {{"fresh install, no value", std::nullopt, true, true},
                          {"value 0", std::string("0"), true, true},
                          {"don't show again", std::string("1"), true, false},
                          {"key cannot be opened", std::nullopt, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::FakeRegistry& registry = fakes.registry;
        // The value is deleted at the start of each case, so a value from an earlier case never
        // carries over.
        registry.createKey(machine, kSettingsKeyPath)->deleteValue("ReadDisconnectInfo");
        if (c.value)
            registry.createKey(machine, kSettingsKeyPath)
                ->writeString("ReadDisconnectInfo", *c.value);
        // Zero rights make the key impossible to open; in that case no warning is shown either.
        // Otherwise only the rights a standard user has on the settings key are granted.
        registry.grantOnly(machine, kSettingsKeyPath,
                           c.keyOpens ? platform::kUsersSettingsKeyRights : 0);
        questions.clear();
        std::string warning;
        EXPECT_EQ(run([&](Pathwise& app) {
                      // The expected caption is read from the utility's own catalogue, so the
                      // comparison holds whatever language is loaded.
                      warning = app.main->catalogue.text(ui::Msg::Mesg2_Error27);
                      ui::TFormSiteSurvey& survey = app.forms->siteSurvey;
                      // One surveyed network, "Cafe". Its columns are padded with "0" to the
                      // survey's full column count, so Connect finds every column it reads.
                      kit::ListItem row{"Cafe", {"", "60", "6", "2", "4"}};
                      row.subItems.resize(ui::kSurveyColumnCount - 1, "0");
                      survey.WirelessListView.addItem(row);
                      survey.WirelessListView.selectOnly(0);
                      survey.btnConnect.click();
                  }),
                  0);
        EXPECT_EQ(questions,
                  c.warned ? std::vector<std::string>{warning} : std::vector<std::string>{});
        // All rights are restored, so the next case and teardown can open and edit the key again.
        registry.grantOnly(machine, kSettingsKeyPath, ~0u);
    }
}

} // namespace
