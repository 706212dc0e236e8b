// Garbage on the wire: refused with a clear status, never a crash.
#include "SimClient.h"

#include <gtest/gtest.h>

#include <random>
#include <sys/wait.h>

namespace {

bool stillServes(const RouterSimProcess& sim) {
    SimClient client(sim);
    return client.login() &&
           replyItems(client.command("action_mode=get_private"))["wl_ssid"] == "QX-410ZKP";
}

TEST(RobustnessTest, MalformedRequestsGetAClearRefusal) {
    RouterSimProcess sim;
    const struct {
        const char* what;
        std::string bytes;
        const char* status;
    } cases[] = {
        {"no version", "GET /utilityRequest.cgi\r\n\r\n", "400"},
        {"unknown method", "BREW /utilityRequest.cgi HTTP/1.1\r\n\r\n", "400"},
        {"huge content length",
         "POST /utilityRequest.cgi HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n",
         "400"},
        {"body larger than allowed",
         "POST /upgrade.cgi HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n", "413"},
        {"bad chunk size",
         "POST /utilityRequest.cgi HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", "400"},
        {"bad percent escapes",
         "POST /utilityRequest.cgi?action_mode=get_private&%zz=%&= HTTP/1.0\r\n"
         "Content-Length: 0\r\n\r\n",
         "200"}, // no token: the login page comes first
        {"unknown path", "GET /cgi-bin/../../etc/passwd HTTP/1.0\r\n\r\n", "404"},
    };
    for (const auto& c : cases) {
        const std::string reply = rawExchange(sim.port(), c.bytes);
        EXPECT_EQ(reply.substr(0, 12), std::string("HTTP/1.1 ") + c.status)
            << c.what << ": " << reply;
    }
    EXPECT_TRUE(stillServes(sim));
}

TEST(RobustnessTest, RandomGarbageNeverBringsItDown) {
    RouterSimProcess sim;
    std::mt19937 random(20240521);
    const std::string fragments[] = {"POST ",
                                     "GET ",
                                     "/utilityRequest.cgi?",
                                     "action_mode=",
                                     "get_private",
                                     "&",
                                     "=",
                                     "%",
                                     "HTTP/1.1\r\n",
                                     "HTTP/1.0\r\n",
                                     "Cookie: norvane_token=",
                                     "Content-Length: ",
                                     "Content-Type: multipart/form-data; boundary=",
                                     "\r\n",
                                     "\r\n\r\n",
                                     "--",
                                     "/upgrade.cgi",
                                     "\"",
                                     "999"};
    for (int round = 0; round < 120; ++round) {
        std::string bytes;
        const int pieces = 1 + static_cast<int>(random() % 12);
        for (int i = 0; i < pieces; ++i) {
            if (random() % 3 == 0) {
                for (int n = static_cast<int>(random() % 40); n > 0; --n)
                    bytes += static_cast<char>(random() % 256);
            } else {
                bytes += fragments[random() % (sizeof fragments / sizeof fragments[0])];
            }
        }
        rawExchange(sim.port(), bytes, 40);
    }
    EXPECT_TRUE(stillServes(sim));
    EXPECT_EQ(waitpid(sim.pid(), nullptr, WNOHANG), 0) << "the process is still running";
}

} // namespace
