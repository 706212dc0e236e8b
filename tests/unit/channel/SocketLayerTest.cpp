/*
 * Checks that initializeWinsock always asks for version 0x0202. It succeeds only when the startup
 * call returns 0 and grants exactly 0x0202. A nonzero error and a wrong granted version each log
 * their own single line.
 */
#include "channel/SocketLayer.h"

#include <gtest/gtest.h>

TEST(SocketLayer, StartsOnlyWithVersionTwoTwo) {
    const struct {
        int error;
        uint16_t granted;
        bool started;
        const char* log; // "" when nothing is logged
    } cases[] = {
        {0, 0x0202, true, ""},
        {10091, 0x0202, false, "(initializeWinsock)WSAStartup Failed"},
        {0, 0x0101, false, "(initializeWinsock)WSAStartup Failed because of its version"},
        {0, 0x0002, false, "(initializeWinsock)WSAStartup Failed because of its version"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> log;
        uint16_t asked = 0;
        // The stub records the version asked for and plays back the case's granted version and
        // error code.
        const bool started = channel::initializeWinsock(
            [&](uint16_t requested, uint16_t& granted) {
                asked = requested;
                granted = c.granted;
                return c.error;
            },
            [&](const std::string& line) { log.push_back(line); });
        EXPECT_EQ(asked, 0x0202);
        EXPECT_EQ(started, c.started);
        EXPECT_EQ(log, c.log[0] ? std::vector<std::string>{c.log} : std::vector<std::string>{});
    }
}
