// Garbage on the wire: refused with a clear status, never a crash.
#include "SimClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <random>
#include <sys/wait.h>

namespace {

// Shows the process still answers normally: a fresh login plus a main-path read of the SSID, false
// if either step fails.
bool stillServes(const RouterSimProcess& sim) {
    SimClient client(sim);
    return client.login() &&
           replyItems(client.command("action_mode=get_private"))["wl_ssid"] == "QX-410ZKP";
}

TEST(RobustnessTest, MalformedRequestsGetAClearRefusal) {
    RouterSimProcess sim;
    // Each case goes through rawExchange, so the malformed bytes reach the server exactly as
    // written, which a client library would not send.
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
        // The first 12 bytes are "HTTP/1.1 " plus the three-digit status. The 20-digit
        // Content-Length exceeds 2^64, so it is a 400, while 999999999 on /upgrade.cgi is a
        // readable but too large length and gets 413.
        const std::string reply = rawExchange(sim.port(), c.bytes);
        EXPECT_EQ(reply.substr(0, 12), std::string("HTTP/1.1 ") + c.status)
            << c.what << ": " << reply;
    }
    // Checked after all the cases, so none of them took the process down.
    EXPECT_TRUE(stillServes(sim));
}

// A refusal names the limit that applies: the HTTP layer reads form bodies up to 8 KiB only.
TEST(RobustnessTest, TooLargeBodiesAreRefusedWithTheirOwnLimit) {
    RouterSimProcess sim;
    const struct {
        const char* what;
        std::string head;
        const char* text;
    } cases[] = {
        {"form body",
         "POST /utilityRequest.cgi HTTP/1.1\r\nContent-Type: "
         "application/x-www-form-urlencoded\r\nContent-Length: 8193\r\n\r\n",
         "a form body is larger than 8 KiB"},
        {"firmware", "POST /upgrade.cgi HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n",
         "the body is larger than 64 MiB"},
    };
    for (const auto& c : cases) {
        // Each case sends 8193 body bytes. The form case is one byte over 8192, while the firmware
        // case is refused for its declared 999999999 bytes, over 64 MiB (67108864). The reply text
        // therefore tells the two limits apart.
        const std::string reply = rawExchange(sim.port(), c.head + std::string(8193, 'a'));
        EXPECT_EQ(reply.substr(0, 12), "HTTP/1.1 413") << c.what << ": " << reply;
        EXPECT_NE(reply.find(c.text), std::string::npos) << c.what << ": " << reply;
    }
    EXPECT_TRUE(stillServes(sim));
}

// The admin endpoint has no login: listening on every address, it still answers loopback only.
TEST(RobustnessTest, TheAdminEndpointAnswersLoopbackOnly) {
    std::string outside;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) == 0) {
        for (ifaddrs* i = interfaces; i && outside.empty(); i = i->ifa_next) {
            if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
            char text[INET_ADDRSTRLEN] = {};
            inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr, text,
                      sizeof text);
            if (std::string(text).rfind("127.", 0) != 0) outside = text;
        }
        freeifaddrs(interfaces);
    }
    // Without such an address no request can come from outside loopback, so the test cannot run.
    if (outside.empty()) GTEST_SKIP() << "this machine has no address besides loopback";
    RouterSimProcess::Options options;
    // Port 0 lets the system pick a free port, which is read back with sim.port().
    options.listen = "0.0.0.0:0";
    RouterSimProcess sim(options);
    httplib::Client fromOutside(outside, sim.port());
    const auto refused = fromOutside.Get("/admin/state");
    ASSERT_TRUE(refused);
    // No token is sent, yet the reply is 403 rather than the 401 a tokenless loopback request gets
    // in the next test. So the address is refused on its own.
    EXPECT_EQ(refused->status, 403);
    // Login from the same outside address succeeds, so only the admin endpoint is limited to
    // loopback.
    const auto login =
        fromOutside.Post("/utilitylogin.cgi?supervisor_code=" + std::string(kDefaultCodeBase64), "",
                         "application/x-www-form-urlencoded");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->body.find("login=ok"), 0u);
    httplib::Client fromLoopback("127.0.0.1", sim.port());
    const auto state = fromLoopback.Get("/admin/state", {{kAdminTokenHeader, sim.adminToken()}});
    ASSERT_TRUE(state);
    EXPECT_EQ(state->status, 200);
}

// What a web page in a local browser can send (no header of its own, any body type) does not
// reach the admin endpoint: it needs the token routersim printed at start.
TEST(RobustnessTest, TheAdminEndpointNeedsTheTokenPrintedAtStart) {
    RouterSimProcess sim;
    ASSERT_EQ(sim.adminToken().size(), 32u);
    // A second process, started just for this comparison, must draw a different token.
    EXPECT_NE(RouterSimProcess().adminToken(), sim.adminToken()) << "a token per run";
    httplib::Client page("127.0.0.1", sim.port());
    const std::string patch = R"({"settings": {"supervisor_code": "00000000"}})";
    // The wrong headers are no header, an empty one, 32 zeros, and the right token with one extra
    // character, so a matching prefix is not enough.
    const httplib::Headers wrong[] = {{},
                                      {{kAdminTokenHeader, ""}},
                                      {{kAdminTokenHeader, std::string(32, '0')}},
                                      {{kAdminTokenHeader, sim.adminToken() + "0"}}};
    for (const httplib::Headers& headers : wrong) {
        const auto posted = page.Post("/admin/state", headers, patch, "text/plain");
        ASSERT_TRUE(posted);
        EXPECT_EQ(posted->status, 401);
        const auto read = page.Get("/admin/state", headers);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->status, 401);
        // A refused read must not leak settings in its body.
        EXPECT_EQ(read->body.find("supervisor_code"), std::string::npos);
    }
    SimClient client(sim);
    // The code is still the default, so none of the refused POSTs took effect.
    EXPECT_EQ(client.admin("GET", "/state")["settings"]["supervisor_code"], "12345678");
}

TEST(RobustnessTest, RandomGarbageNeverBringsItDown) {
    RouterSimProcess sim;
    // A fixed seed makes every run send the same garbage, so a failure can be replayed.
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
        // Each round joins 1 to 12 pieces. About one in three is a run of 0 to 39 random bytes,
        // and the rest are fragments from the list.
        const int pieces = 1 + static_cast<int>(random() % 12);
        for (int i = 0; i < pieces; ++i) {
            if (random() % 3 == 0) {
                for (int n = static_cast<int>(random() % 40); n > 0; --n)
                    bytes += static_cast<char>(random() % 256);
            } else {
                bytes += fragments[random() % (sizeof fragments / sizeof fragments[0])];
            }
        }
        // A 40 ms timeout keeps 120 rounds short. The reply is ignored, since only survival
        // counts.
        rawExchange(sim.port(), bytes, 40);
    }
    EXPECT_TRUE(stillServes(sim));
    // waitpid with WNOHANG returns 0 while the child has not exited.
    EXPECT_EQ(waitpid(sim.pid(), nullptr, WNOHANG), 0) << "the process is still running";
}

} // namespace
