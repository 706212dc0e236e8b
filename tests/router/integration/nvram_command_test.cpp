// The store that runs the router's nvram command, against the stand-in command (which records
// each call and keeps the values in a store file through the nvram tool).
#include "nvram.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <string>

namespace {
class NvramCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        path_ = getenv("PATH");
        setenv("PATH", (std::string(STANDIN_DIR) + ":" + path_).c_str(), 1);
        setenv("NVRAM_TOOL", NVRAM_PROGRAM, 1);
        setenv("NVRAM_FILE", root.file("nvram.txt").c_str(), 1);
        setenv("NVRAM_LOG", log().c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", path_.c_str(), 1);
        for (const char* name : {"NVRAM_TOOL", "NVRAM_FILE", "NVRAM_LOG"})
            unsetenv(name);
    }
    std::string log() const { return root.path() + "/calls.log"; }

    TempDir root;
    std::string path_;
};
} // namespace

TEST_F(NvramCommand, EachGetAndSetIsOneRunWithExactlyItsArguments) {
    const std::string hostile = "a b;$(touch x)=\"'*";
    EXPECT_EQ(nvram_get("wl_ssid"), nullptr) << "a missing key";
    EXPECT_EQ(nvram_set("wl_ssid", hostile.c_str()), 0);
    EXPECT_EQ(nvram_get_text("wl_ssid"), hostile);
    EXPECT_EQ(nvram_set("empty", ""), 0);
    ASSERT_NE(nvram_get("empty"), nullptr) << "an empty value is not a missing key";
    EXPECT_STREQ(nvram_get("empty"), "");
    EXPECT_EQ(nvram_set_int("sw_mode", 6), 0);
    EXPECT_EQ(nvram_get_int("sw_mode"), 6);
    EXPECT_EQ(nvram_set("bad=key", "x"), -1);
    EXPECT_EQ(read_file(log()), "[get][wl_ssid]\n[set][wl_ssid=" + hostile + "]\n[get][wl_ssid]\n" +
                                    "[set][empty=]\n[get][empty]\n[get][empty]\n" +
                                    "[set][sw_mode=6]\n[get][sw_mode]\n");
}

// A guest list of 8 KiB goes through whole; a value longer than the store's buffer comes back
// cut, but too long for any caller that needs it whole.
TEST_F(NvramCommand, LongValuesComeBackWholeOrTooLongToUse) {
    std::string list;
    while (list.size() < 8150)
        list += "<02:00:00:00:00:01";
    ASSERT_EQ(nvram_set("unknown_user", list.c_str()), 0);
    EXPECT_EQ(nvram_get_text("unknown_user"), list);

    write_file(root.path() + "/nvram.txt", "huge=" + std::string(20000, 'x') + "\n");
    EXPECT_GE(strlen(nvram_get_text("huge")), 16000u);
}

TEST_F(NvramCommand, AFailingCommandReadsAsMissingAndRefusesWrites) {
    setenv("NVRAM_TOOL", "false", 1);
    EXPECT_EQ(nvram_get("sw_mode"), nullptr);
    EXPECT_EQ(nvram_set("sw_mode", "6"), -1);
    setenv("PATH", "/nonexistent", 1);
    EXPECT_EQ(nvram_get("sw_mode"), nullptr);
    EXPECT_EQ(nvram_set("sw_mode", "6"), -1);
}
