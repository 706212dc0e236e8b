// The system's HTTP client against routersim's faults, on real time: our own deadlines and the
// reply cap end every exchange, whatever the router does.
#include "SimAdmin.h"
#include "platform/Threads.h"
#include "platform/http/SystemHttp.h"

#include <gtest/gtest.h>

namespace {

using platform::HttpFailure;

// One fault together with the failure it must cause and the start of the error text. atLeastMs and
// underMs give the window of real milliseconds the exchange must end in: atLeastMs is inclusive
// and underMs exclusive.
struct FaultCase {
    const char* name;
    nlohmann::json fault;
    HttpFailure failure;
    const char* errorText; // the start of it
    uint32_t atLeastMs;
    uint32_t underMs;
};

class HttpClientAgainstSimTest : public ::testing::Test {
  protected:
    HttpClientAgainstSimTest() : admin(sim) {}

    // A command as the channel sends it: 3 s to connect, 3 s of silence, 4 s in all here.
    platform::HttpRequest command() const {
        platform::HttpRequest request;
        request.url = "http://127.0.0.1:" + std::to_string(sim.port()) +
                      "/utilityRequest.cgi?action_mode=get_version";
        request.http10 = true;
        // This total limit ends a trickling reply that never falls silent long enough for the read
        // timeout.
        request.totalTimeoutMs = 4000;
        return request;
    }
    platform::HttpResponse timedSend(const platform::HttpRequest& request, uint32_t& spent) {
        const uint32_t start = platform::realTickCount();
        const platform::HttpResponse response = platform::systemHttpClients()()->send(request);
        // Unsigned subtraction gives the right elapsed time even if the 32-bit tick count wraps
        // between the two reads.
        spent = platform::realTickCount() - start;
        return response;
    }

    RouterSimProcess sim;
    SimAdmin admin;
};

TEST_F(HttpClientAgainstSimTest, EveryFaultEndsOnTimeAndNoBodyPassesTheCap) {
    // In the silent case the read timeout ends the exchange near 3 s. In the endless case the
    // 262144-byte cap ends it well under 2 s. At two bytes a second the line is never silent for 3
    // s, so the 4 s total ends it.
    const FaultCase cases[] = {
        {"silent", {{"kind", "silent"}}, HttpFailure::Transport, "Read timed out.", 2900, 3600},
        {"endless",
         {{"kind", "endless"}},
         HttpFailure::ResultUnread,
         "the reply is longer than 262144 bytes",
         0,
         2000},
        {"two bytes a second",
         {{"kind", "endless"}, {"bytes_per_second", 2}},
         HttpFailure::ResultUnread,
         "Read timed out. (the exchange ran out of time)",
         3900,
         4600},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json fault = c.fault;
        // A count of 1 limits each fault to this exchange, so the next case meets a clean router.
        fault["count"] = 1;
        admin.fault(fault);
        uint32_t spent = 0;
        const platform::HttpResponse response = timedSend(command(), spent);
        EXPECT_EQ(response.failure, c.failure);
        // rfind at position 0 checks that the error text starts with the expected text; the full
        // text is printed on failure.
        EXPECT_EQ(response.errorText.rfind(c.errorText, 0), 0u) << response.errorText;
        EXPECT_GE(spent, c.atLeastMs);
        EXPECT_LT(spent, c.underMs);
        EXPECT_LE(response.body.size(), platform::kMaxReplyBytes);
    }
}

TEST_F(HttpClientAgainstSimTest, ACancelledExchangeEndsAtOnce) {
    admin.fault({{"kind", "silent"}, {"count", 1}});
    platform::HttpRequest request = command();
    const uint32_t start = platform::realTickCount();
    // The callback reports cancellation once 300 ms have passed. The silent fault would otherwise
    // hold the exchange for about 3 s, so ending under 500 shows the client checks the callback
    // while waiting.
    request.cancelled = [start] { return platform::realTickCount() - start >= 300; };
    uint32_t spent = 0;
    const platform::HttpResponse response = timedSend(request, spent);
    EXPECT_EQ(response.failure, HttpFailure::Cancelled);
    EXPECT_GE(spent, 300u);
    EXPECT_LT(spent, 500u);
}

} // namespace
