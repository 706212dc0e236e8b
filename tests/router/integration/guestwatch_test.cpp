#include "guestwatch_fixture.h"

#include <sys/stat.h>
#include <vector>

namespace {
std::string mark_rule(const char* action, const char* mac) {
    return std::string("[-t][mangle][") + action + "][PREROUTING][-m][mac][--mac-source][" + mac +
           "][-j][MARK][--set-mark][99]\n";
}

std::vector<unsigned char> mac_bytes(unsigned char last) {
    return {0x02, 0, 0, 0, 0, last};
}
} // namespace

TEST_F(GuestwatchTest, AnnouncesItselfAndTheApprovedGuestsInGuestMode) {
    nvram_set("sw_mode", "6");
    nvram_set("0_guestuser_count", "1");
    nvram_set("0_guestuser_1", "Phone>02:00:00:00:00:01>1");
    nvram_set("1_guestuser_count", "1");
    nvram_set("1_guestuser_1", "Pad>02:00:00:00:00:02");
    start();
    expect_startup(1);
    KernelMessage message;
    ASSERT_TRUE(kernel->receive(&message));
    EXPECT_EQ(message.type, 7u);
    EXPECT_EQ(message.data, mac_bytes(1));
    ASSERT_TRUE(kernel->receive(&message));
    EXPECT_EQ(message.type, 6u);
    EXPECT_EQ(message.data, mac_bytes(2));

    ASSERT_GT(queue_id(), 0) << "the queue id is stored before the start-up messages";
    msqid_ds state;
    EXPECT_EQ(msgctl(queue_id(), IPC_STAT, &state), 0);
}

TEST_F(GuestwatchTest, OutsideGuestModeHasNoQueue) {
    nvram_set("sw_mode", "1");
    nvram_set("0_guestuser_count", "1");
    nvram_set("0_guestuser_1", "Phone>02:00:00:00:00:01>1");
    start();
    expect_startup(0);
    KernelMessage message;
    EXPECT_FALSE(kernel->receive(&message, 300));
    EXPECT_EQ(nvram_get("guestwatch_evqid"), nullptr);
}

TEST_F(GuestwatchTest, KeepsListsAndFirewallFromReports) {
    nvram_set("mr_debug", "1");
    start();
    expect_startup(0);

    ASSERT_TRUE(kernel->report(daemon, "wlan0.1>02:00:00:00:00:01"));
    ASSERT_TRUE(eventually([&] { return read_file(iptables_log()) != ""; }));
    EXPECT_EQ(read_file(iptables_log()), mark_rule("-A", "02:00:00:00:00:01"));
    EXPECT_STREQ(nvram_get_text("unknown_user"), "<02:00:00:00:00:01");

    std::string marker = root.path() + "/injected";
    ASSERT_TRUE(kernel->report(daemon, "wlan1>$(touch " + marker + ")"));
    ASSERT_TRUE(kernel->report(daemon, "wlan1>02:00:00:00:00:0a;touch " + marker));
    ASSERT_TRUE(kernel->report(daemon, "wlan0>02:00:00:00:00:01"));
    ASSERT_TRUE(eventually([&] { return nvram_get_text("private_user")[0] != '\0'; }));
    ASSERT_TRUE(eventually([&] { return nvram_get_text("unknown_user")[0] == '\0'; }));
    EXPECT_EQ(read_file(iptables_log()),
              mark_rule("-A", "02:00:00:00:00:01") + mark_rule("-D", "02:00:00:00:00:01"));
    EXPECT_STREQ(nvram_get_text("private_user"), "<02:00:00:00:00:01");
    struct stat info;
    EXPECT_NE(stat(marker.c_str(), &info), 0) << "no report may run a command";
    EXPECT_NE(output().find("Received message payload: wlan0.1>02:00:00:00:00:01\n"),
              std::string::npos)
        << output();
}

TEST_F(GuestwatchTest, ForwardsEventsPostedByAnotherProcess) {
    nvram_set("sw_mode", "6");
    start();
    expect_startup(1);
    int queue = queue_id();
    ASSERT_GT(queue, 0);

    struct {
        long type;
        unsigned char text[1028];
    } message{};
    message.type = 0x800003;
    std::vector<unsigned char> text;
    auto put = [&](uint32_t value) {
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&value);
        text.insert(text.end(), bytes, bytes + 4);
    };
    put(101);
    put(3);
    put(6);
    for (unsigned char byte : mac_bytes(3))
        text.push_back(byte);
    put(5);
    put(0);
    put(9);
    put(4);
    put(1);
    memcpy(message.text, text.data(), text.size());
    ASSERT_EQ(msgsnd(queue, &message, text.size(), 0), 0);

    KernelMessage forwarded;
    ASSERT_TRUE(kernel->receive(&forwarded));
    EXPECT_EQ(forwarded.type, 3u);
    EXPECT_EQ(forwarded.data, mac_bytes(3));
    ASSERT_TRUE(kernel->receive(&forwarded));
    EXPECT_EQ(forwarded.type, 5u);
    EXPECT_FALSE(kernel->receive(&forwarded, 300)) << "type 9 is not forwarded";
}

TEST_F(GuestwatchTest, SigtermStopsTheEventThreadAndExitsWithZero) {
    nvram_set("sw_mode", "6");
    start();
    expect_startup(1);
    ASSERT_GT(queue_id(), 0);
    ASSERT_EQ(kill(daemon, SIGTERM), 0);
    int status = wait_exit(daemon, 5000);
    daemon = -1;
    EXPECT_EQ(status, 0);
    EXPECT_NE(output().find("guestwatch::sig_handler() : signal SIGTERM!!\n"), std::string::npos)
        << output();
    EXPECT_EQ(read_file(root.path() + "/dev/console"), "");
}
