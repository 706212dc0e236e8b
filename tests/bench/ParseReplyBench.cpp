// How long the reply parser takes for bodies of the largest size it accepts (256 KiB), for each
// kind of reply, and for a body over that size, which it refuses. Prints milliseconds per parse
// (the best of several runs); asserts nothing.
#include "channel/Catalogue.h"
#include "channel/ReplyParser.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

using namespace channel;

std::string filled(const std::string& unit, size_t size) {
    std::string body;
    while (body.size() + unit.size() <= size)
        body += unit;
    return body;
}

double bestMs(int code, const std::string& body) {
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        DeviceState state;
        const auto start = std::chrono::steady_clock::now();
        ParseReply(code, body, state, [](const std::string&) {});
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

} // namespace

int main() {
    const struct {
        const char* what;
        int code;
        std::string unit;
    } kinds[] = {
        {"guest list, names with spaces and commas", WAIT_ACCESSRIGHT_GET,
         "Guest phone, work %20 x,00:11:22:33:44:55,1\n"},
        {"guest notifications, runs of separators", WAIT_NOTIFICATION_GET,
         "a b,00:11:22:33:44:55,5 \r\n\t  \n"},
        {"private network, percent escapes", WAIT_PRIVATEWLAP_GET,
         "wl_ssid=%20%25%2520%3D%26%2C%22 "},
        {"site survey", WAIT_SITESURVEY_RESULT,
         "Cafe%20Net,6,2,4,80,00:11:22:33:44:55,1,2,4,k%20y,0 "},
        {"WAN settings, separators only", WAIT_WANINFO_GET, " \t\r\n"},
    };
    std::printf("reply parser, best of 5 runs per body\n");
    double worst = 0;
    for (const auto& kind : kinds) {
        const double ms = bestMs(kind.code, filled(kind.unit, kMaxReplyBody));
        worst = std::max(worst, ms);
        std::printf("  256 KiB %-42s %8.2f ms\n", kind.what, ms);
    }
    const double refused = bestMs(WAIT_ACCESSRIGHT_GET, filled(kinds[0].unit, 4 * 1024 * 1024));
    std::printf("  4 MiB guest list (refused, over the cap)         %8.2f ms\n", refused);
    std::printf("slowest 256 KiB reply: %.2f ms (goal: under 10 ms)\n", worst);
    return 0;
}
