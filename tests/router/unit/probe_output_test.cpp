/*
 * Tests the parsers for the output of outside probes: the last line of a file, wget and arping
 * result lines, and the subnet file. GetPAPSubnet reads proc/br_dhcpSubnet under ROUTER_ROOT and
 * stores the router's dotted address in tmp_br_gateway.
 */
#include "nvram.h"
#include "pap_subnet.h"
#include "probe_output.h"
#include "store_fixture.h"

using ProbeOutput = StoreTest;

TEST_F(ProbeOutput, KeepsTheLast128ByteLine) {
    std::string path = root.file("tmp/out.txt");
    char line[128];
    // A missing file gives false.
    EXPECT_FALSE(read_last_line(path.c_str(), line, sizeof line));

    write_file(path, "first\nsecond\nlast line\n");
    ASSERT_TRUE(read_last_line(path.c_str(), line, sizeof line));
    EXPECT_STREQ(line, "last line\n");

    // The last line is 131 characters without a newline; with a 128-byte buffer it is read in
    // pieces, and only the piece after the first 127 characters, "tail", is kept.
    write_file(path, "first\n" + std::string(127, 'x') + "tail");
    ASSERT_TRUE(read_last_line(path.c_str(), line, sizeof line));
    EXPECT_STREQ(line, "tail");

    write_file(path, "");
    // An existing empty file is still true, with an empty line.
    ASSERT_TRUE(read_last_line(path.c_str(), line, sizeof line));
    EXPECT_STREQ(line, "");
}

TEST(WgetOutput, OnlyAnAnswerFromTheServerPasses) {
    // Only a line saying the server returned an error counts; a progress line, a failed name
    // lookup and empty text do not.
    EXPECT_TRUE(wget_reached_server("wget: server returned error: HTTP/1.1 404 Not Found\n"));
    EXPECT_FALSE(wget_reached_server("index.html           100% |****| 1234  0:00:00 ETA\n"));
    EXPECT_FALSE(wget_reached_server("wget: bad address 'download.norvane.com'\n"));
    EXPECT_FALSE(wget_reached_server(""));
}

TEST(ArpingOutput, ReadsTheResponseCountOfBothArpings) {
    struct Case {
        const char* line;
        ArpingResult result;
    };
    // A count of 1 or more is answered and 0 is silent, even with nothing after it. Lower-case
    // "received", a non-number or any other line is unknown.
    const Case cases[] = {
        {"Received 1 response(s) (0 request(s), 0 broadcast(s))\n", kArpingAnswered},
        {"Received 0 response(s) (0 request(s), 0 broadcast(s))\n", kArpingSilent},
        {"Received 2 response(s)\n", kArpingAnswered},
        {"Received 0 response(s)\n", kArpingSilent},
        {"Received 0\n", kArpingSilent},
        {"Sent 3 probes (3 broadcast(s))\n", kArpingUnknown},
        {"arping: interface eth9 not found\n", kArpingUnknown},
        {"received 1 response(s)\n", kArpingUnknown},
        {"Received many response(s)\n", kArpingUnknown},
        {"", kArpingUnknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(arping_result(c.line), c.result) << c.line;
}

TEST(PapSubnet, ParsesSubnetMaskAndRouter) {
    PapSubnet subnet;
    // Three hex fields: subnet, mask, router; lower-case hex is also accepted.
    ASSERT_TRUE(parse_pap_subnet("C0A80100 FFFFFF00 C0A801FE\n", &subnet));
    EXPECT_EQ(subnet.subnet, 0xC0A80100u);
    EXPECT_EQ(subnet.mask, 0xFFFFFF00u);
    EXPECT_EQ(subnet.router, 0xC0A801FEu);
    EXPECT_TRUE(parse_pap_subnet("0a000000 ffff0000 00000000", &subnet));
    EXPECT_EQ(subnet.router, 0u);
    // A zero subnet or zero mask is refused, while a zero router is accepted; fewer than three
    // fields or non-hex text fails.
    EXPECT_FALSE(parse_pap_subnet("00000000 FFFFFF00 C0A80101", &subnet));
    EXPECT_FALSE(parse_pap_subnet("C0A80100 00000000 C0A80101", &subnet));
    EXPECT_FALSE(parse_pap_subnet("C0A80100", &subnet));
    EXPECT_FALSE(parse_pap_subnet("garbage", &subnet));
}

TEST_F(ProbeOutput, SubnetFileSetsTheGatewayOnlyWhenTheRouterIsKnown) {
    PapSubnet subnet;
    testing::internal::CaptureStdout();
    EXPECT_EQ(GetPAPSubnet(&subnet), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n#####Get PAP Subnet failed!\n");

    nvram_set("tmp_br_gateway", "unchanged");
    // A zero router still succeeds but leaves tmp_br_gateway as it was.
    write_file(root.file("proc/br_dhcpSubnet"), "0A140000 FFFF0000 00000000\n");
    EXPECT_EQ(GetPAPSubnet(&subnet), 1);
    EXPECT_STREQ(nvram_get("tmp_br_gateway"), "unchanged");

    write_file(root.file("proc/br_dhcpSubnet"), "C0A80100 FFFFFF00 C0A801FE\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(GetPAPSubnet(&subnet), 1);
    // 0xC0A801FE is written byte by byte from the top as 192.168.1.254.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " \n**** pap ipaddr = 192.168.1.254\n");
    EXPECT_STREQ(nvram_get("tmp_br_gateway"), "192.168.1.254");

    write_file(root.file("proc/br_dhcpSubnet"), "00000000 00000000 C0A80101\n");
    // A zero subnet and mask make the call return 0, yet the router is still stored.
    EXPECT_EQ(GetPAPSubnet(&subnet), 0);
    EXPECT_STREQ(nvram_get("tmp_br_gateway"), "192.168.1.1") << "the router is stored all the same";
}
