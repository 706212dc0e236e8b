#include "ipprobe_fixture.h"

TEST_F(IpprobeTest, NameTestKeepsTheLanSettings) {
    ASSERT_EQ(run_ipprobe(kWgetServerAnswered), 0);
    EXPECT_EQ(value("ipprobe_stat"), "2");
    EXPECT_EQ(value("tmp_br_ipaddr"), "192.168.10.1");
    EXPECT_EQ(value("tmp_br_gateway"), "192.168.10.254");
    EXPECT_EQ(read_file(root.path() + "/var/run/ipprobe.pid"), std::to_string(ipprobe));
    EXPECT_EQ(read_file(root.path() + "/wget.log"), "http://download.norvane.com\n");
    EXPECT_EQ(output(), "Start ipprobe!\n");
}

TEST_F(IpprobeTest, UnknownUpstreamSubnetEndsWithCode1) {
    ASSERT_EQ(run_ipprobe(kWgetNoServer), 0);
    EXPECT_EQ(value("ipprobe_stat"), "1");
    EXPECT_EQ(value("tmp_br_ipaddr"), "");
    EXPECT_NE(output().find("\n#####Get PAP Subnet failed!\n"), std::string::npos) << output();
}
