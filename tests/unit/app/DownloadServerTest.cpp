/*
 * downloadServer reads DownloadServer from the settings key in the current user's hive. A missing
 * or empty value falls back to the built-in server, and the same value under the local machine
 * hive is ignored.
 */
#include "app/DownloadServer.h"

#include "platform/fake/FakeRegistry.h"
#include "shell/Settings.h"

#include <gtest/gtest.h>

TEST(DownloadServer, TheCurrentUsersSettingWinsOverTheMakersServer) {
    platform::FakeRegistry registry;
    EXPECT_EQ(downloadServer(registry), "download.norvane.com");
    auto key = registry.createKey(platform::RegistryHive::CurrentUser, kSettingsKeyPath);
    key->writeString("DownloadServer", "");
    EXPECT_EQ(downloadServer(registry), "download.norvane.com");
    key->writeString("DownloadServer", "127.0.0.1:8081");
    EXPECT_EQ(downloadServer(registry), "127.0.0.1:8081");
    // Only the current user's value counts, as for RouterAddress.
    platform::FakeRegistry machineOnly;
    machineOnly.createKey(platform::RegistryHive::LocalMachine, kSettingsKeyPath)
        ->writeString("DownloadServer", "10.0.0.1");
    EXPECT_EQ(downloadServer(machineOnly), "download.norvane.com");
}
