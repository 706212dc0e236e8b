#pragma once

#include "kernel_standin.h"
#include "nvram.h"
#include "process.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <memory>
#include <signal.h>
#include <stdlib.h>
#include <string>
#include <sys/msg.h>
#include <sys/wait.h>

// A message as other router processes post it to the daemon's queue.
struct QueueMessage {
    long type = 0x800003;
    unsigned char text[1028] = {};
};

// One guestwatch process in its own folder (working directory, router root and store file),
// talking to a kernel stand-in. The test process reads and writes the same store.
class GuestwatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("NVRAM_FILE", store_path().c_str(), 1);
        write_file(root.file("dev/console"), "");
    }

    void TearDown() override {
        if (daemon > 0) {
            kill(daemon, SIGKILL);
            waitpid(daemon, nullptr, 0);
        }
        if (queue_id() > 0) msgctl(queue_id(), IPC_RMID, nullptr);
        unsetenv("NVRAM_FILE");
    }

    // Starts guestwatch; with a netns holder, inside that namespace with the real iptables.
    void start(pid_t netns_of = 0) {
        Launch launch;
        launch.argv = {GUESTWATCH_PROGRAM};
        launch.cwd = root.path();
        launch.output = root.path() + "/guestwatch.out";
        launch.netns_of = netns_of;
        launch.env = {{"NVRAM_FILE", store_path()},
                      {"ROUTER_ROOT", root.path()},
                      {"GUESTWATCH_KERNEL_PORT", std::to_string(kernel->port())}};
        if (!netns_of) {
            launch.env.push_back({"PATH", std::string(STANDIN_DIR) + ":" + getenv("PATH")});
            launch.env.push_back({"IPTABLES_LOG", iptables_log()});
        }
        daemon = spawn(launch);
        ASSERT_GT(daemon, 0);
    }

    // Starts guestwatch in guest mode (6) and takes its start-up messages.
    void start_in_guest_mode() {
        nvram_set("sw_mode", "6");
        start();
        expect_startup(1);
    }

    // Takes the start-up messages: process id, start, guest mode.
    void expect_startup(uint32_t guest_mode) {
        KernelMessage message;
        ASSERT_TRUE(kernel->receive(&message));
        EXPECT_EQ(message.type, 8u);
        EXPECT_EQ(message.sender, static_cast<uint32_t>(daemon));
        uint32_t pid = 0;
        ASSERT_EQ(message.data.size(), 4u);
        memcpy(&pid, message.data.data(), 4);
        EXPECT_EQ(pid, static_cast<uint32_t>(daemon));
        ASSERT_TRUE(kernel->receive(&message));
        EXPECT_EQ(message.type, 5u);
        EXPECT_TRUE(message.data.empty());
        ASSERT_TRUE(kernel->receive(&message));
        EXPECT_EQ(message.type, 9u);
        uint32_t mode = 99;
        ASSERT_EQ(message.data.size(), 4u);
        memcpy(&mode, message.data.data(), 4);
        EXPECT_EQ(mode, guest_mode);
    }

    std::string store_path() const { return root.path() + "/nvram.txt"; }
    std::string iptables_log() const { return root.path() + "/iptables.log"; }
    std::string output() const { return read_file(root.path() + "/guestwatch.out"); }
    int queue_id() const {
        return nvram_get("guestwatch_evqid") ? nvram_get_int("guestwatch_evqid") : -1;
    }

    TempDir root;
    std::unique_ptr<KernelStandIn> kernel = std::make_unique<KernelStandIn>();
    pid_t daemon = -1;
};
