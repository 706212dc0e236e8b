/*
 * Drives ipprobe_arp with a fake arping that records each address probed and answers from two
 * globals: one address may be free, one may give no verdict, and all others answer. Each search
 * captures what ipprobe_arp prints. The store then shows the chosen address and ipprobe_stat.
 */
#include "address_search.h"
#include "nvram.h"
#include "store_fixture.h"

#include <string>
#include <vector>

namespace {
std::vector<std::string> g_probed;
std::string g_free_address;
std::string g_no_verdict_address;

ArpingResult fake_arpping(const char* address) {
    g_probed.push_back(address);
    // The no-verdict check comes first, so an address set in both globals gives no verdict.
    if (g_no_verdict_address == address) return kArpingUnknown;
    return g_free_address == address ? kArpingSilent : kArpingAnswered;
}

class AddressSearch : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        g_probed.clear();
        g_free_address.clear();
        g_no_verdict_address.clear();
    }
    SearchResult search(uint32_t subnet, uint32_t mask) {
        PapSubnet pap = {subnet, mask, 0};
        testing::internal::CaptureStdout();
        SearchResult found = ipprobe_arp(&pap, fake_arpping);
        printed = testing::internal::GetCapturedStdout();
        return found;
    }
    std::string printed;
};

// Lists prefix+from down to prefix+to; ("10.", 3, 2) gives 10.3 then 10.2.
std::vector<std::string> descending(const std::string& prefix, int from, int to) {
    std::vector<std::string> addresses;
    for (int host = from; host >= to; --host)
        addresses.push_back(prefix + std::to_string(host));
    return addresses;
}
} // namespace

TEST_F(AddressSearch, TriesHostsFromTheTopDownForEachMask) {
    struct Case {
        uint32_t subnet, mask;
        std::vector<std::string> order;
    };
    // Even for /16 and /8, only hosts 254 down to 1 of the lowest /24 are walked. A /30 at .4
    // tries .6 then .5, and /31 and /32 try none.
    const Case cases[] = {
        {0xC0A80100, 0xFFFFFF00, descending("192.168.1.", 254, 1)},
        {0x0A010000, 0xFFFF0000, descending("10.1.0.", 254, 1)},
        {0x0A000000, 0xFF000000, descending("10.0.0.", 254, 1)},
        {0xC0A80104, 0xFFFFFFFC, {"192.168.1.6", "192.168.1.5"}},
        {0xC0A80100, 0xFFFFFFFE, {}},
        {0xC0A80100, 0xFFFFFFFF, {}},
    };
    for (const Case& c : cases) {
        g_probed.clear();
        nvram_unset("ipprobe_stat");
        EXPECT_EQ(search(c.subnet, c.mask), kSearchExhausted);
        EXPECT_EQ(g_probed, c.order) << std::hex << c.mask;
        // Status 3 is written once any address has answered; with nothing probed it stays unset.
        EXPECT_STREQ(nvram_get_text("ipprobe_stat"), c.order.empty() ? "" : "3");
        EXPECT_EQ(nvram_get("tmp_br_ipaddr"), nullptr);
    }
}

TEST_F(AddressSearch, TakesTheFirstFreeAddress) {
    g_free_address = "192.168.1.252";
    EXPECT_EQ(search(0xC0A80100, 0xFFFFFF00), kSearchFound);
    EXPECT_EQ(g_probed, descending("192.168.1.", 254, 252));
    EXPECT_STREQ(nvram_get("tmp_br_ipaddr"), "192.168.1.252");
    EXPECT_STREQ(nvram_get("ipprobe_stat"), "3");
    EXPECT_NE(printed.find(" \n**** yiaddr = C0A801FC\n \n**** ipaddr = 192.168.1.252\n"),
              std::string::npos)
        << printed;
}

TEST_F(AddressSearch, FreeTopAddressLeavesTheStatusAlone) {
    g_free_address = "10.1.0.254";
    EXPECT_EQ(search(0x0A010000, 0xFFFF0000), kSearchFound);
    // When the top address is free, no probe answered, so ipprobe_stat is never written.
    EXPECT_EQ(nvram_get("ipprobe_stat"), nullptr);
    EXPECT_STREQ(nvram_get("tmp_br_ipaddr"), "10.1.0.254");
}

TEST_F(AddressSearch, StopsAtTheFirstAddressWithoutAVerdict) {
    g_no_verdict_address = "192.168.1.253";
    g_free_address = "192.168.1.252";
    EXPECT_EQ(search(0xC0A80100, 0xFFFFFF00), kSearchNoVerdict);
    // Probing stops at .253, so the free .252 is never reached.
    EXPECT_EQ(g_probed, descending("192.168.1.", 254, 253));
    EXPECT_EQ(nvram_get("tmp_br_ipaddr"), nullptr);
    EXPECT_STREQ(nvram_get_text("ipprobe_stat"), "3") << "254 was taken";
    EXPECT_NE(printed.find("[ipprobe] no arping verdict for 192.168.1.253\n"), std::string::npos)
        << printed;
}
