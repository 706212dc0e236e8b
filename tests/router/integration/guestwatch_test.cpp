#include "guestwatch_fixture.h"

#include <errno.h>
#include <map>
#include <set>
#include <sstream>
#include <string.h>
#include <sys/stat.h>
#include <vector>

namespace {
// One logged call: mark_rule("-A", m) is the line expected when m gets its rule, and "-D" gives
// the line for when it loses it.
std::string mark_rule(const char* action, const char* mac) {
    return std::string("[-t][mangle][") + action + "][PREROUTING][-m][mac][--mac-source][" + mac +
           "][-j][MARK][--set-mark][99]\n";
}

std::vector<unsigned char> mac_bytes(unsigned char last) {
    return {0x02, 0, 0, 0, 0, last};
}

// The two low bytes of number become the last two MAC bytes, e.g. 999 (0x3e7) gives
// "02:00:00:00:03:e7"; numbers 0 to 65535 give distinct MACs.
std::string numbered_mac(int number) {
    char mac[18];
    snprintf(mac, sizeof mac, "02:00:00:00:%02x:%02x", (number >> 8) & 0xFF, number & 0xFF);
    return mac;
}

// The mark rules left after the recorded iptables calls, by MAC (a -D of a missing rule fails
// and changes nothing), and every MAC that was marked at some time.
void replay_rules(const std::string& log, std::map<std::string, int>* rules,
                  std::set<std::string>* ever_marked) {
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        // Each "[...]" pair becomes one argument. In the mark_rule layout, index 2 is the action
        // and index 7 the MAC, so shorter lines are skipped.
        std::vector<std::string> arguments;
        for (size_t open = line.find('['); open != std::string::npos;
             open = line.find('[', open + 1))
            arguments.push_back(line.substr(open + 1, line.find(']', open) - open - 1));
        if (arguments.size() < 8) continue;
        const std::string& mac = arguments[7];
        if (arguments[2] == "-A") {
            ++(*rules)[mac];
            ever_marked->insert(mac);
        } else if (arguments[2] == "-D" && (*rules)[mac] > 0) {
            --(*rules)[mac];
        }
    }
}
} // namespace

TEST_F(GuestwatchTest, AnnouncesItselfAndTheApprovedGuestsInGuestMode) {
    nvram_set("sw_mode", "6");
    nvram_set("0_guestuser_count", "1");
    // After the three start-up messages, the 0_ list entry arrives as type 7 and the 1_ list entry
    // as type 6, each carrying its six MAC bytes.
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
    // Reports are handled asynchronously, so the test waits for the first logged call before
    // comparing the log.
    ASSERT_TRUE(eventually([&] { return read_file(iptables_log()) != ""; }));
    EXPECT_EQ(read_file(iptables_log()), mark_rule("-A", "02:00:00:00:00:01"));
    EXPECT_STREQ(nvram_get_text("unknown_user"), "<02:00:00:00:00:01");

    std::string marker = root.path() + "/injected";
    // These reports carry shell syntax in place of a MAC; the stat check below shows neither ran
    // touch, and the log shows neither got a rule.
    ASSERT_TRUE(kernel->report(daemon, "wlan1>$(touch " + marker + ")"));
    ASSERT_TRUE(kernel->report(daemon, "wlan1>02:00:00:00:00:0a;touch " + marker));
    // The same MAC, now on wlan0, moves from unknown_user to private_user and loses its rule; both
    // list changes are awaited before the log is read.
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
    start_in_guest_mode();
    int queue = queue_id();
    ASSERT_GT(queue, 0);

    QueueMessage message;
    std::vector<unsigned char> text;
    auto put = [&](uint32_t value) {
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&value);
        text.insert(text.end(), bytes, bytes + 4);
    };
    // The queue text is 4-byte host-order words: code 101, then items of type, length and data.
    // Here that is type 3 with a 6-byte MAC, type 5 with none, and type 9 with the 4-byte value 1,
    // 38 bytes in all.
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
    // Only types 3 and 5 reach the kernel, in the order they were posted.
    EXPECT_FALSE(kernel->receive(&forwarded, 300)) << "type 9 is not forwarded";
}

TEST_F(GuestwatchTest, SigtermStopsTheEventThreadAndExitsWithZero) {
    start_in_guest_mode();
    int queue = queue_id();
    ASSERT_GT(queue, 0);
    ASSERT_EQ(kill(daemon, SIGTERM), 0);
    int status = wait_exit(daemon, 5000);
    // Setting -1 keeps TearDown from signalling and waiting on this pid again.
    daemon = -1;
    EXPECT_EQ(status, 0);
    EXPECT_NE(output().find("guestwatch::sig_handler() : signal SIGTERM!!\n"), std::string::npos)
        << output();
    EXPECT_EQ(read_file(root.path() + "/dev/console"), "");
    msqid_ds state;
    EXPECT_EQ(msgctl(queue, IPC_STAT, &state), -1) << "the queue is removed at exit";
}

// Another process stopped the event thread (code 102) and the queue filled up behind it: the
// stop cannot be posted, yet SIGTERM still ends the daemon at once.
TEST_F(GuestwatchTest, SigtermEndsTheDaemonWhenItsQueueIsFull) {
    start_in_guest_mode();
    int queue = queue_id();
    ASSERT_GT(queue, 0);
    QueueMessage message;
    int32_t stop = 102;
    memcpy(message.text, &stop, 4);
    ASSERT_EQ(msgsnd(queue, &message, 4, 0), 0);
    // An empty queue shows the event thread took the stop message, so nothing drains the queue
    // after this point.
    ASSERT_TRUE(eventually([&] {
        msqid_ds state;
        return msgctl(queue, IPC_STAT, &state) == 0 && state.msg_qnum == 0;
    }));
    // Full-size messages are sent until one fails, then 4-byte ones to use up the last bytes; each
    // loop ends at the first failed send.
    for (size_t size : {sizeof message.text, size_t(4)})
        while (msgsnd(queue, &message, size, IPC_NOWAIT) == 0) {
        }
    // EAGAIN rules out other send errors: with IPC_NOWAIT it means the queue had no room.
    ASSERT_EQ(errno, EAGAIN) << "the queue is full";

    ASSERT_EQ(kill(daemon, SIGTERM), 0);
    int status = wait_exit(daemon, 5000);
    daemon = -1;
    EXPECT_EQ(status, 0);
    msqid_ds state;
    EXPECT_EQ(msgctl(queue, IPC_STAT, &state), -1) << "the queue is removed at exit";
    EXPECT_NE(read_file(root.path() + "/dev/console").find("msqsnd() failed"), std::string::npos);
}

// Far more guests than unknown_user holds: every report is handled, no MAC ever has two rules,
// the list stays within its size with the newest guests, and exactly the listed guests keep a
// rule.
TEST_F(GuestwatchTest, AThousandGuestsKeepOneRuleEachAndABoundedList) {
    start();
    expect_startup(0);
    constexpr int kGuests = 1000;
    for (int guest = 0; guest < kGuests; ++guest)
        ASSERT_TRUE(kernel->report(daemon, "wlan0.1>" + numbered_mac(guest)));
    // The last guest is reported a second time; its -D and -A pair appearing in the log is taken
    // as the sign that all earlier reports were handled.
    ASSERT_TRUE(kernel->report(daemon, "wlan0.1>" + numbered_mac(kGuests - 1)));
    const std::string last_again = mark_rule("-D", numbered_mac(kGuests - 1).c_str()) +
                                   mark_rule("-A", numbered_mac(kGuests - 1).c_str());
    ASSERT_TRUE(eventually(
        [&] { return read_file(iptables_log()).find(last_again) != std::string::npos; }, 240000))
        << "the reports were not all handled";

    std::map<std::string, int> rules;
    std::set<std::string> ever_marked;
    replay_rules(read_file(iptables_log()), &rules, &ever_marked);
    EXPECT_EQ(ever_marked.size(), size_t(kGuests)) << "every guest was marked";
    std::set<std::string> with_rule;
    for (const auto& [mac, count] : rules) {
        EXPECT_LE(count, 1) << mac;
        if (count == 1) with_rule.insert(mac);
    }

    const std::string list = nvram_get_text("unknown_user");
    EXPECT_LT(list.size(), 8192u);
    std::set<std::string> listed;
    // The list reads "<mac<mac...": substr(1) drops the leading separator before the split on '<'.
    std::istringstream items(list.substr(1));
    for (std::string item; std::getline(items, item, '<');)
        listed.insert(item);
    EXPECT_GT(listed.size(), 400u);
    EXPECT_EQ(listed, with_rule) << "the listed guests, and only they, keep a rule";
    // The last 17 characters are the newest guest's MAC, so newer guests stay at the end of the
    // list.
    EXPECT_EQ(list.substr(list.size() - 17), numbered_mac(kGuests - 1));
    EXPECT_NE(read_file(root.path() + "/dev/console").find("unknown_user is full"),
              std::string::npos);
}
