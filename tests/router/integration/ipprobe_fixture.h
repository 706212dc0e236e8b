#pragma once

#include "nvram.h"
#include "process.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

constexpr const char* kWgetServerAnswered = "wget: server returned error: HTTP/1.1 404 Not Found";
constexpr const char* kWgetNoServer = "wget: bad address 'download.norvane.com'";

// ipprobe in its own folder (working directory, router root, store), with the wget stand-in.
class IpprobeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("NVRAM_FILE", store().c_str(), 1);
        nvram_set("lan_ipaddr", "192.168.10.1");
        nvram_set("lan_gateway", "192.168.10.254");
        nvram_set("sw_mode", "6");
        nvram_set("wan_ifname", "eth1");
        write_file(root.file("sys/class/net/eth1/carrier"), "1\n");
        root.file("tmp/x");
        root.file("var/run/x");
    }
    void TearDown() override { unsetenv("NVRAM_FILE"); }

    int run_ipprobe(const char* wget_last_line, const std::string& path_first = "",
                    pid_t netns_of = 0) {
        Launch launch;
        launch.argv = {IPPROBE_PROGRAM};
        launch.cwd = root.path();
        launch.output = root.path() + "/ipprobe.out";
        launch.netns_of = netns_of;
        std::string path = std::string(STANDIN_DIR) + ":" + getenv("PATH");
        if (!path_first.empty()) path = path_first + ":" + path;
        launch.env = {{"NVRAM_FILE", store()},
                      {"ROUTER_ROOT", root.path()},
                      {"PATH", path},
                      {"WGET_LAST_LINE", wget_last_line},
                      {"WGET_LOG", root.path() + "/wget.log"}};
        ipprobe = spawn(launch);
        // Blocks until ipprobe exits, with a 90000 limit, and returns what wait_exit reports.
        return wait_exit(ipprobe, 90000);
    }

    std::string store() const { return root.path() + "/nvram.txt"; }
    std::string value(const char* key) const { return nvram_get_text(key); }
    std::string output() const { return read_file(root.path() + "/ipprobe.out"); }

    TempDir root;
    pid_t ipprobe = -1;
};
