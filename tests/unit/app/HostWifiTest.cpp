// Host Wi-Fi control inside the whole utility: the wrapper bound at creation and opened at the
// main form's first show, the private network joined on the computer's Wi-Fi adapter through
// the links, TimerConnectPathwise taken, the handle closed at the end.
#include "app/Pathwise.h"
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
    HostWifiTest() {
        setDebugLogOutput(&fakes.debugOutput);
        kit::headless().reset();
        hostNet.ipHelper.setAdapters({{kWifiGuid,
                                       {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e},
                                       platform::kIfTypeIeee80211,
                                       true,
                                       {{"192.168.1.20", "255.255.255.0"}},
                                       {"192.168.1.1"}}});
        // The driver says Wi-Fi.
        hostNet.ndis.adapters[std::string("\\Device\\") + kWifiGuid].physicalMedium = 1;
        platform::FakeWlanInterface wlan;
        hostwifi::parseGuid(kWifiGuid, wlan.info.guid);
        wifi.nativeWifi.interfaces.push_back(wlan);
        fakes.registry.createKey(platform::RegistryHive::CurrentUser, kSettingsKeyPath);
    }
    ~HostWifiTest() override {
        kit::headless().reset();
        setDebugLogOutput(nullptr);
    }

    int run(const std::function<void(Pathwise&)>& atTheDialog) {
        AppEnvironment env{
            fakes.services(),  hostNet.services(),          threadWindows,
            http.factory(),    "/nonexistent/Linkdesk.txt", [](kit::Form&, MessageHook) {},
            [](const char*) {}};
        platform::WifiServices services = wifi.services();
        env.wifi = &services;
        Pathwise* running = nullptr;
        kit::headless().onModal = [&](kit::Form& form) {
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

    bool logged(const std::string& text) const {
        for (const auto& line : fakes.debugOutput.lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    kit::testing::VirtualTime time;
    platform::FakeServices fakes;
    platform::FakeHostNetServices hostNet;
    platform::FakeWifiServices wifi;
    platform::ScriptedHttp http;
    NoHelperWindows threadWindows;
};

TEST_F(HostWifiTest, JoinInstallsAndConnectsOnTheComputersWifi) {
    EXPECT_EQ(run([&](Pathwise& app) {
                  EXPECT_EQ(wifi.nativeWifi.clientVersions, std::vector<uint32_t>{2});
                  app.hostNetLink.recordPrivateNetwork({"QX-Private", "secret&key", 0, 8, 32});
                  app.hostNetLink.joinPrivateNetwork();
                  std::string ssid;
                  EXPECT_TRUE(app.hostNetLink.nativeWifiCurrentSsid(0, ssid));
                  EXPECT_EQ(ssid, "QX-Private");
                  // Joined already: the timer leaves the computer's Wi-Fi alone.
                  const size_t documents = wifi.nativeWifi.setProfileDocuments.size();
                  app.main->TimerConnectPathwise.onTimer();
                  EXPECT_EQ(wifi.nativeWifi.setProfileDocuments.size(), documents);
              }),
              0);
    ASSERT_EQ(wifi.nativeWifi.setProfileDocuments.size(), 1u);
    EXPECT_EQ(wifi.nativeWifi.setProfileDocuments[0],
              hostwifi::CreateNativeWiFiProfile("QX-Private", 32, 0, "secret&key", 8));
    EXPECT_EQ(wifi.nativeWifi.callCount("WlanConnect QX-Private"), 1u);
    EXPECT_TRUE(wifi.nativeWifi.openHandles.empty());
    EXPECT_TRUE(logged("LoadLibrary(wlanapi.dll) Success"));
    EXPECT_FALSE(logged("secret"));
}

TEST_F(HostWifiTest, WithoutTheLibraryTheUtilityStillRuns) {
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
                  const auto record = app.hostWifi->record.read();
                  ASSERT_TRUE(record);
                  EXPECT_EQ(record->ssid, "Home&Net");
                  EXPECT_EQ(record->key, "passphrase1");
                  EXPECT_EQ(record->authCode, 32);
                  EXPECT_EQ(record->cipherCode, 8);
              }),
              0);
    ASSERT_FALSE(http.requests().empty());
    EXPECT_NE(http.requests()[0].url.find("action_mode=set_private&wl_ssid=Home%26Net&wl_hidden=0"
                                          "&wl_auth=2&wl_encrypt=4&wl_key=passphrase1"),
              std::string::npos);
    // The new network's profile; joining it afterwards may install the same one again.
    ASSERT_GT(wifi.nativeWifi.setProfileDocuments.size(), profilesBefore);
    EXPECT_EQ(wifi.nativeWifi.setProfileDocuments.back(),
              hostwifi::CreateNativeWiFiProfile("Home&Net", 32, 0, "passphrase1", 8));
    const auto stored =
        fakes.registry.createKey(platform::RegistryHive::CurrentUser, kSettingsKeyPath)
            ->queryValue("PKEY", platform::kUnlimitedRegistryBytes);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->type, platform::RegistryType::Binary);
    EXPECT_FALSE(logged("passphrase1"));
}

} // namespace
