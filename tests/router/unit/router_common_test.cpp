/*
 * Tests shared helpers. These are field splitting, MAC text parsing, reading the WAN carrier file,
 * running programs without a shell, and rejecting a malformed port in the environment. Tests
 * derived from StoreTest resolve paths under their own temporary ROUTER_ROOT.
 */
#include "kernel_link.h"
#include "mac_text.h"
#include "nvram.h"
#include "run_program.h"
#include "shared.h"
#include "store_fixture.h"
#include "text_fields.h"

#include <fcntl.h>
#include <stdlib.h>
#include <string>
#include <vector>

TEST(SplitFields, CountsEveryFieldIncludingEmptyOnes) {
    struct Case {
        std::string text;
        int count;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"wlan0>aa:bb:cc:dd:ee:ff", 2, {"wlan0", "aa:bb:cc:dd:ee:ff"}},
        {"name>aa:bb:cc:dd:ee:ff>1", 3, {"name", "aa:bb:cc:dd:ee:ff", "1"}},
        {"a>", 2, {"a", ""}},
        {"plain", 1, {"plain"}},
        {"a>b>c>d", 4, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        // split_fields gets a writable, NUL-terminated copy of the text.
        std::vector<char> text(c.text.begin(), c.text.end());
        text.push_back('\0');
        char* fields[3];
        // The count covers every field, even past the three slots: "a>b>c>d" gives 4 with only a,
        // b and c filled, and a trailing '>' adds an empty field.
        EXPECT_EQ(split_fields(text.data(), '>', fields, 3), c.count) << c.text;
        for (size_t i = 0; i < c.fields.size(); ++i)
            EXPECT_EQ(fields[i], c.fields[i]) << c.text;
    }
}

TEST(MacText, AcceptsOnlySixHexPairs) {
    unsigned char bytes[6];
    ASSERT_TRUE(mac_text_to_bytes("00:1A:2b:3C:4d:FF", bytes));
    const unsigned char expected[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0xFF};
    EXPECT_EQ(0, memcmp(bytes, expected, 6));
    EXPECT_EQ(ether_atoe("02:00:00:00:00:01", bytes), 1);
    EXPECT_EQ(bytes[5], 1);

    // Refused are: too few pairs, a trailing colon, a single digit, dashes, a non-hex digit,
    // trailing text and shell syntax.
    for (const char* bad : {"", "00:1a:2b:3c:4d", "00:1a:2b:3c:4d:ff:", "00:1a:2b:3c:4d:f",
                            "0:1a:2b:3c:4d:ff", "00-1a-2b-3c-4d-ff", "00:1a:2b:3c:4d:fg",
                            "00:1a:2b:3c:4d:ff;reboot", "$(reboot):00:00:00:00"}) {
        EXPECT_FALSE(mac_text_valid(bad)) << bad;
        EXPECT_EQ(ether_atoe(bad, bytes), 0) << bad;
    }
}

using DetectEt = StoreTest;

TEST_F(DetectEt, ReadsTheCarrierOfTheWanInterface) {
    EXPECT_EQ(detect_et(), 0) << "no wan_ifname";
    nvram_set("wan_ifname", "eth1");
    EXPECT_EQ(detect_et(), 0) << "no carrier file";
    // detect_et reads sys/class/net/<wan_ifname>/carrier under ROUTER_ROOT and gives 1 only when
    // it holds 1.
    write_file(root.file("sys/class/net/eth1/carrier"), "1\n");
    EXPECT_EQ(detect_et(), 1);
    write_file(root.file("sys/class/net/eth1/carrier"), "0\n");
    EXPECT_EQ(detect_et(), 0);

    write_file(root.file("up/carrier"), "1\n");
    nvram_set("wan_ifname", "../../../up");
    // up/carrier holds 1, so only refusing the ../ path keeps the result at 0.
    EXPECT_EQ(detect_et(), 0) << "a name from the store may not lead elsewhere";
}

using RunProgram = StoreTest;

TEST_F(RunProgram, PassesArgumentsVerbatimWithoutAShell) {
    std::string marker = root.file("injected");
    std::string hostile = "a b; touch " + marker + " $(touch " + marker + ")";
    // printf echoes each argument in brackets, so the output shows whether the text or "*" was
    // split, expanded or run.
    const char* const argv[] = {"printf", "[%s]\\n", hostile.c_str(), "*", nullptr};
    char out[256];
    const std::string expected = "[" + hostile + "]\n[*]\n";
    EXPECT_EQ(run_program_output(argv, out, sizeof out), int(expected.size()));
    EXPECT_EQ(std::string(out), expected);
    // The marker file is never created, so neither touch ran.
    EXPECT_EQ(access(marker.c_str(), F_OK), -1);
}

TEST_F(RunProgram, SendsBothStreamsToTheDescriptorAndReportsStatus) {
    std::string output = root.file("out.txt");
    int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const char* const argv[] = {"sh", "-c", "echo out; echo err >&2; exit 3", nullptr};
    // Standard output and standard error both go to the descriptor, and the exit status 3 is
    // returned.
    EXPECT_EQ(run_program(argv, fd), 3);
    close(fd);
    EXPECT_EQ(read_file(output), "out\nerr\n");

    const char* const missing[] = {"no-such-program-here", nullptr};
    // A program that cannot be found reports 127.
    EXPECT_EQ(run_program(missing, -1), 127);
}

// Standard output only, cut to the buffer; the program is never left blocked on a full pipe,
// and a failing program gives no output at all.
TEST_F(RunProgram, KeepsStandardOutputCutToTheBuffer) {
    const char* const chatty[] = {"sh", "-c", "echo hidden >&2; seq 1 100000", nullptr};
    char out[8];
    // An 8-byte buffer holds 7 characters and the NUL terminator. seq writes far more than that,
    // yet the call returns, and standard error is left out of the result.
    EXPECT_EQ(run_program_output(chatty, out, sizeof out), 7);
    EXPECT_STREQ(out, "1\n2\n3\n4");
    const char* const failing[] = {"sh", "-c", "echo partial; exit 1", nullptr};
    // A nonzero exit gives -1 even after some output.
    EXPECT_EQ(run_program_output(failing, out, sizeof out), -1);
    const char* const missing[] = {"no-such-program-here", nullptr};
    EXPECT_EQ(run_program_output(missing, out, sizeof out), -1);
}

TEST(KernelLink, RefusesAMalformedStandInPort) {
    KernelLink link;
    setenv("GUESTWATCH_KERNEL_PORT", "12x", 1);
    // "12x" in the port variable makes kernel_link_open fail; the variable is removed afterwards
    // so it does not affect later tests.
    EXPECT_FALSE(kernel_link_open(&link));
    unsetenv("GUESTWATCH_KERNEL_PORT");
}
