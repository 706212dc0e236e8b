/*
 * Runs the nvram tool directly with NVRAM_FILE in a fresh folder, and checks its exit codes, its
 * printed output and the store file it leaves.
 */
#include "process.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace {
class NvramTool : public ::testing::Test {
  protected:
    int nvram(std::vector<std::string> arguments) {
        Launch launch;
        launch.argv = {NVRAM_PROGRAM};
        launch.argv.insert(launch.argv.end(), arguments.begin(), arguments.end());
        launch.env = {{"NVRAM_FILE", root.path() + "/nvram.txt"}};
        launch.output = root.path() + "/out.txt";
        // The launch appends to its output file, so the old file is removed to keep each call's
        // output separate.
        unlink(launch.output.c_str());
        return run(launch);
    }
    std::string output() { return read_file(root.path() + "/out.txt"); }

    TempDir root;
};
} // namespace

TEST_F(NvramTool, GetsSetsUnsetsAndShows) {
    EXPECT_EQ(nvram({"set", "lan_ifname=br0"}), 0);
    EXPECT_EQ(nvram({"set", "wl_key=a=b c"}), 0);
    EXPECT_EQ(nvram({"get", "wl_key"}), 0);
    EXPECT_EQ(output(), "a=b c\n");
    EXPECT_EQ(nvram({"get", "missing"}), 0);
    EXPECT_EQ(output(), "") << "a missing key prints nothing, an empty value a line feed";
    EXPECT_EQ(nvram({"unset", "lan_ifname"}), 0);
    EXPECT_EQ(nvram({"show"}), 0);
    EXPECT_EQ(output(), "wl_key=a=b c\n");
}

TEST_F(NvramTool, RefusesMalformedCommands) {
    EXPECT_EQ(nvram({"set", "no-equals"}), 2);
    EXPECT_EQ(nvram({"frobnicate", "x"}), 2);
    EXPECT_EQ(nvram({}), 2);
    // A usage error exits with 2, an empty key exits with 1, and neither writes the store.
    EXPECT_EQ(nvram({"set", "=value"}), 1);
    EXPECT_EQ(read_file(root.path() + "/nvram.txt"), "");
}
