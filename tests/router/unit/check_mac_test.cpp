/*
 * Feeds check_mac reports of the form interface>mac, then checks the firewall mark and unmark
 * calls it records and the unknown_user and private_user lists it leaves in the store. Reports
 * from wlan0 count as the private network and all others as guests. Guest lists 0 to 2 are read
 * from N_guestuser_count and N_guestuser_1 onwards. For a guest, a MAC in list 1 or 2 is left
 * alone, one in list 0 or already unknown is marked anew, and any other is marked and listed as a
 * <mac item.
 */
#include "firewall_recorder.h"
#include "guest_lists.h"
#include "guest_store.h"
#include "nvram.h"
#include "store_fixture.h"

#include <map>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
const char* const kMac = "aa:bb:cc:dd:ee:01";
const char* const kOther = "aa:bb:cc:dd:ee:02";

using Store = std::map<std::string, std::string>;
using Calls = std::vector<std::string>;

class CheckMac : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        firewall_calls().clear();
    }

    // Writes each key through nvram_set; keys not named keep their values.
    void given(const Store& values) {
        for (const auto& [key, value] : values)
            nvram_set(key.c_str(), value.c_str());
    }

    std::string value(const char* key) { return nvram_get_text(key); }
};

// One row holds a trace name, the store before the report, the report itself, the expected
// firewall calls, and both lists afterwards ("" when unset or empty).
struct Report {
    const char* name;
    Store store;
    std::string payload;
    Calls calls;
    std::string unknown_after;
    std::string private_after;
};

// Builds a report such as wlan1>aa:bb:cc:dd:ee:01.
std::string guest(const char* interface, const char* mac) {
    return std::string(interface) + ">" + mac;
}
} // namespace

TEST_F(CheckMac, HandlesEachKindOfReport) {
    const std::string mark = std::string("mark ") + kMac;
    const std::string unmark = std::string("unmark ") + kMac;
    const std::string listed = std::string("<") + kMac;
    // A list-0 entry is name>mac>flag, a list-1 entry is name>mac, and a list-2 entry is a bare
    // MAC, as the rows below use.
    const std::string entry0 = std::string("Phone>") + kMac + ">1";
    // Only the MAC field matches: a name holding the MAC, or a field that merely starts with it,
    // does not count. Entries past the count are skipped, a missing entry is passed over, and
    // private_user matches regardless of letter case. Reports with one or three fields, a short
    // MAC or trailing characters change nothing.
    const Report reports[] = {
        {"new guest is added and marked", {}, guest("wlan0.1", kMac), {mark}, listed, ""},
        {"known unknown guest is marked anew, list unchanged",
         {{"unknown_user", std::string("<") + kOther + listed}},
         guest("wlan0.1", kMac),
         {unmark, mark},
         std::string("<") + kOther + listed,
         ""},
        {"guest in list 0 is marked anew, not added",
         {{"0_guestuser_count", "1"}, {"0_guestuser_1", entry0}},
         guest("wlan0.1", kMac),
         {unmark, mark},
         "",
         ""},
        {"guest in list 1 changes nothing",
         {{"1_guestuser_count", "1"}, {"1_guestuser_1", std::string("Pad>") + kMac}},
         guest("wlan1", kMac),
         {},
         "",
         ""},
        {"guest in list 2 changes nothing",
         {{"2_guestuser_count", "2"}, {"2_guestuser_1", kOther}, {"2_guestuser_2", kMac}},
         guest("wlan1", kMac),
         {},
         "",
         ""},
        {"entries beyond the count do not match",
         {{"1_guestuser_count", "0"}, {"1_guestuser_1", std::string("Pad>") + kMac}},
         guest("wlan1", kMac),
         {mark},
         listed,
         ""},
        {"a missing entry does not match but later ones do",
         {{"2_guestuser_count", "2"}, {"2_guestuser_2", kMac}},
         guest("wlan1", kMac),
         {},
         "",
         ""},
        {"a guest seen before on the private network leaves that list",
         {{"private_user", std::string("<") + kOther + "<AA:BB:CC:DD:EE:01"}},
         guest("wlan1", kMac),
         {mark},
         listed,
         std::string("<") + kOther},
        {"private client is recorded once", {}, guest("wlan0", kMac), {}, "", listed},
        {"private client already recorded is not doubled",
         {{"private_user", listed}},
         guest("wlan0", kMac),
         {},
         "",
         listed},
        {"private client in list 0 is unmarked and stays unknown",
         {{"0_guestuser_count", "1"}, {"0_guestuser_1", entry0}, {"unknown_user", listed}},
         guest("wlan0", kMac),
         {unmark},
         listed,
         listed},
        {"private client once an unknown guest is unmarked and dropped",
         {{"unknown_user", std::string("<") + kOther + listed}},
         guest("wlan0", kMac),
         {unmark},
         std::string("<") + kOther,
         listed},
        {"a list-0 name holding the MAC does not approve it",
         {{"0_guestuser_count", "1"},
          {"0_guestuser_1", std::string("Phone ") + kMac + ">" + kOther + ">1"}},
         guest("wlan1", kMac),
         {mark},
         listed,
         ""},
        {"a list-1 name holding the MAC does not approve it",
         {{"1_guestuser_count", "1"}, {"1_guestuser_1", std::string("Pad ") + kMac + ">" + kOther}},
         guest("wlan1", kMac),
         {mark},
         listed,
         ""},
        {"a list-1 MAC field that only starts with the MAC does not match",
         {{"1_guestuser_count", "1"}, {"1_guestuser_1", std::string("Pad>") + kMac + "0"}},
         guest("wlan1", kMac),
         {mark},
         listed,
         ""},
        {"a private client named in list 0 is not taken for that guest",
         {{"0_guestuser_count", "1"},
          {"0_guestuser_1", std::string("Phone ") + kMac + ">" + kOther + ">1"}},
         guest("wlan0", kMac),
         {},
         "",
         listed},
        {"three fields are ignored", {}, "wlan1>" + std::string(kMac) + ">x", {}, "", ""},
        {"one field is ignored", {}, kMac, {}, "", ""},
        {"a malformed MAC is ignored", {}, "wlan1>aa:bb:cc:dd:ee", {}, "", ""},
        {"a MAC carrying a command is ignored", {}, "wlan1>aa:bb:cc:dd:ee:01;reboot", {}, "", ""},
    };
    for (const Report& report : reports) {
        SCOPED_TRACE(report.name);
        // Removing the store file clears every key between rows, so one row's lists cannot carry
        // into the next.
        unlink((root.path() + "/nvram.txt").c_str());
        firewall_calls().clear();
        given(report.store);
        check_mac(report.payload.c_str());
        EXPECT_EQ(firewall_calls(), report.calls);
        EXPECT_EQ(value("unknown_user"), report.unknown_after);
        EXPECT_EQ(value("private_user"), report.private_after);
    }
}

TEST_F(CheckMac, ReportsAgainDoNotGrowTheList) {
    check_mac(guest("wlan1", kMac).c_str());
    check_mac(guest("wlan1", kMac).c_str());
    check_mac(guest("wlan1", kOther).c_str());
    EXPECT_EQ(value("unknown_user"), std::string("<") + kMac + "<" + kOther);
    // The second report of the same MAC finds it listed and gives unmark then mark, without adding
    // a second item.
    EXPECT_EQ(firewall_calls(),
              (Calls{std::string("mark ") + kMac, std::string("unmark ") + kMac,
                     std::string("mark ") + kMac, std::string("mark ") + kOther}));
}

TEST_F(CheckMac, PrintsDebugLinesOnlyWithMrDebug) {
    given({{"1_guestuser_count", "1"}, {"1_guestuser_1", std::string("Pad>") + kMac}});
    testing::internal::CaptureStdout();
    check_mac(guest("wlan1", kMac).c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // mr_debug turns on the debug lines even with an empty value, so its presence alone counts.
    given({{"mr_debug", ""}});
    testing::internal::CaptureStdout();
    check_mac(guest("wlan1", kMac).c_str());
    check_mac(guest("wlan1", kOther).c_str());
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find(std::string("Found user: ") + kMac + " in 1\n"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find(std::string("No user-") + kOther + " be found!!!\n"), std::string::npos)
        << printed;
}

TEST_F(CheckMac, DeletingRebuildsTheListFromMacItemsOnly) {
    struct Case {
        const char* list;
        const char* mac;
        const char* after;
    };
    // Deleting keeps only MAC items other than the one removed, matched regardless of case, so
    // junk is dropped. A list with no < is left as it stands.
    const Case cases[] = {
        {"<AA:BB:CC:DD:EE:01<junk<aa:bb:cc:dd:ee:02", kMac, "<aa:bb:cc:dd:ee:02"},
        {"<aa:bb:cc:dd:ee:02", kMac, "<aa:bb:cc:dd:ee:02"},
        {"<aa:bb:cc:dd:ee:01", kMac, ""},
        {"no separator", kMac, "no separator"},
        {"", kMac, ""},
    };
    for (const Case& c : cases) {
        nvram_set("unknown_user", c.list);
        nvram_set("private_user", c.list);
        del_unknown_user(c.mac);
        EXPECT_EQ(value("unknown_user"), c.after) << c.list;
        del_private_user(c.mac);
        EXPECT_EQ(value("private_user"), c.after) << c.list;
    }
}

TEST_F(CheckMac, ListsTooLongToHoldAreNeverWrittenBackCut) {
    std::string long_list;
    // 18-character items up to at least 9000 characters take both lists well past 8192.
    while (long_list.size() < 9000)
        long_list += std::string("<") + kOther;
    given({{"unknown_user", long_list}, {"private_user", long_list}});
    check_mac(guest("wlan1", kMac).c_str());
    check_mac(guest("wlan0", kOther).c_str());
    EXPECT_EQ(value("unknown_user"), long_list);
    EXPECT_EQ(value("private_user"), long_list);
    // The guest report gives unmark then mark and the private report only unmark, while neither
    // list is rewritten.
    EXPECT_EQ(firewall_calls(), (Calls{std::string("unmark ") + kMac, std::string("mark ") + kMac,
                                       std::string("unmark ") + kOther}));
}

namespace {
// Gives 02:00:00:00: followed by the number's two low bytes; 258 gives 02:00:00:00:01:02.
std::string numbered_mac(int number) {
    char mac[18];
    snprintf(mac, sizeof mac, "02:00:00:00:%02x:%02x", (number >> 8) & 0xFF, number & 0xFF);
    return mac;
}
} // namespace

// A full unknown_user gives up its oldest guest that is in no guest list, with that guest's
// rule, and says so on the console: the new guest is listed and marked once.
TEST_F(CheckMac, AFullListDropsItsOldestUndecidedGuestForANewOne) {
    std::string full_list;
    int guests = 0;
    // Each <mac item is 18 characters, so the list stops at 455 items and 8190 characters, since
    // one more item would reach 8208.
    while (full_list.size() + 18 < 8192)
        full_list += "<" + numbered_mac(guests++);
    given({{"unknown_user", full_list},
           {"1_guestuser_count", "1"},
           {"1_guestuser_1", "Pad>" + numbered_mac(0)}});
    // An empty console file in the test folder receives the drop notice checked below.
    write_file(root.file("dev/console"), "");

    check_mac(guest("wlan1", kMac).c_str());
    EXPECT_EQ(firewall_calls(), (Calls{"unmark " + numbered_mac(1), std::string("mark ") + kMac}));
    // substr(2 * 18) skips items 0 and 1; item 0 is put back, item 1 is gone, and the new MAC goes
    // last.
    const std::string expected = "<" + numbered_mac(0) + full_list.substr(2 * 18) + "<" + kMac;
    EXPECT_EQ(value("unknown_user"), expected);
    EXPECT_NE(read_file(root.path() + "/dev/console").find(numbered_mac(1) + " dropped"),
              std::string::npos);

    firewall_calls().clear();
    check_mac(guest("wlan0", kMac).c_str());
    EXPECT_EQ(firewall_calls(), (Calls{std::string("unmark ") + kMac}));
    // A private report of the new guest unmarks it and removes its 18-character item from the end.
    EXPECT_EQ(value("unknown_user"), expected.substr(0, expected.size() - 18));
}

// Only a list that cannot be read whole keeps a new guest out: it is then marked anew each
// time (one rule), and loses the mark on the private network.
TEST_F(CheckMac, GuestAnOverlongListCannotHoldHasOneRuleAndLosesItOnThePrivateNetwork) {
    std::string long_list;
    while (long_list.size() < 8200)
        long_list += std::string("<") + kOther;
    given({{"unknown_user", long_list}});
    const std::string mark = std::string("mark ") + kMac;
    const std::string unmark = std::string("unmark ") + kMac;

    check_mac(guest("wlan1", kMac).c_str());
    check_mac(guest("wlan1", kMac).c_str());
    EXPECT_EQ(firewall_calls(), (Calls{unmark, mark, unmark, mark}));

    firewall_calls().clear();
    check_mac(guest("wlan0", kMac).c_str());
    EXPECT_EQ(firewall_calls(), (Calls{unmark}));
    EXPECT_EQ(value("unknown_user"), long_list);
}

TEST_F(CheckMac, GuestListCountsAreCappedAtTheListsCapacity) {
    // Counts above the capacity fall to it, and negative or non-numeric counts read as 0.
    const std::pair<const char*, int> counts[] = {
        {"2147483647", kGuestListCapacity},
        {"33", kGuestListCapacity},
        {"32", 32},
        {"5", 5},
        {"-4", 0},
        {"junk", 0},
    };
    for (const auto& [stored, capped] : counts) {
        nvram_set("1_guestuser_count", stored);
        EXPECT_EQ(guest_count(1), capped) << stored;
    }
    // A huge count only costs the real entries: the report is handled and the guest listed.
    given({{"0_guestuser_count", "2147483647"}, {"2_guestuser_count", "2147483647"}});
    check_mac(guest("wlan1", kMac).c_str());
    EXPECT_EQ(value("unknown_user"), std::string("<") + kMac);
}

// Two writers reporting guests at the same time: every guest ends up in unknown_user.
TEST_F(CheckMac, ConcurrentReportsLoseNoGuest) {
    constexpr int kGuests = 100;
    auto mac_of = [](int writer, int guest) {
        char mac[18];
        snprintf(mac, sizeof mac, "02:00:00:00:%02x:%02x", writer, guest);
        return std::string(mac);
    };
    // Parent and child each report 100 guests of their own into the same store at the same time.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    int writer = child == 0 ? 1 : 0;
    for (int i = 0; i < kGuests; ++i)
        check_mac(guest("wlan1", mac_of(writer, i).c_str()).c_str());
    // _exit stops the child from returning into the test framework and running the remaining tests
    // and fixture teardown a second time.
    if (child == 0) _exit(0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    std::set<std::string> listed;
    std::string list = value("unknown_user");
    // Splits the list at each <; the last item has no following < and takes the rest of the
    // string.
    for (size_t start = list.find('<'); start != std::string::npos;) {
        size_t next = list.find('<', start + 1);
        listed.insert(list.substr(start + 1, next == std::string::npos ? next : next - start - 1));
        start = next;
    }
    std::string lost;
    for (int writer : {0, 1})
        for (int i = 0; i < kGuests; ++i)
            if (!listed.count(mac_of(writer, i))) lost += " " + mac_of(writer, i);
    EXPECT_EQ(lost, "");
}
