#include "nvram.h"
#include "store_fixture.h"

#include <string>
#include <sys/wait.h>
#include <unistd.h>

using NvramStore = StoreTest;

TEST_F(NvramStore, ReadsBackWhatWasWrittenAndMissingKeysAsNull) {
    EXPECT_EQ(nvram_get("wl_ssid"), nullptr);
    EXPECT_STREQ(nvram_get_text("wl_ssid"), "");
    EXPECT_EQ(nvram_get_int("sw_mode"), 0);

    ASSERT_EQ(nvram_set("wl_ssid", "home=net"), 0);
    ASSERT_EQ(nvram_set_int("sw_mode", 6), 0);
    ASSERT_EQ(nvram_set("empty", ""), 0);
    EXPECT_STREQ(nvram_get("wl_ssid"), "home=net");
    EXPECT_EQ(nvram_get_int("sw_mode"), 6);
    ASSERT_NE(nvram_get("empty"), nullptr) << "an empty value still exists";

    ASSERT_EQ(nvram_set("wl_ssid", "other"), 0);
    ASSERT_EQ(nvram_unset("sw_mode"), 0);
    EXPECT_STREQ(nvram_get("wl_ssid"), "other");
    EXPECT_EQ(nvram_get("sw_mode"), nullptr);
    EXPECT_EQ(read_file(root.path() + "/nvram.txt"), "wl_ssid=other\nempty=\n");
}

TEST_F(NvramStore, KeyMatchesWholeNameOnly) {
    write_file(root.path() + "/nvram.txt", "lan_ipaddr_x=1\nlan_ipaddr=10.0.0.1\n");
    EXPECT_STREQ(nvram_get("lan_ipaddr"), "10.0.0.1");
    EXPECT_EQ(nvram_get("lan"), nullptr);
}

TEST_F(NvramStore, RefusesTextThatWouldBreakTheFile) {
    EXPECT_NE(nvram_set("a", "one\nb=two"), 0);
    EXPECT_NE(nvram_set("a=b", "c"), 0);
    EXPECT_NE(nvram_set("", "c"), 0);
    EXPECT_EQ(nvram_get("b"), nullptr);
    EXPECT_EQ(nvram_get("a"), nullptr);
}

TEST_F(NvramStore, DefaultsToTmpBelowTheRouterRoot) {
    unsetenv("NVRAM_FILE");
    std::string store = root.file("tmp/nvram.txt");
    ASSERT_EQ(nvram_set("k", "v"), 0);
    EXPECT_EQ(read_file(store), "k=v\n");
}

TEST_F(NvramStore, TwoWritersAtOnceLoseNothing) {
    constexpr int kKeys = 60;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    const char* prefix = child == 0 ? "child" : "parent";
    for (int i = 0; i < kKeys; ++i) {
        std::string key = prefix + std::to_string(i);
        nvram_set(key.c_str(), "x");
    }
    if (child == 0) _exit(0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    for (int i = 0; i < kKeys; ++i) {
        EXPECT_NE(nvram_get(("child" + std::to_string(i)).c_str()), nullptr) << i;
        EXPECT_NE(nvram_get(("parent" + std::to_string(i)).c_str()), nullptr) << i;
    }
}
