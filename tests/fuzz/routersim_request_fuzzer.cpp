// routersim's request parsing. The first byte picks what the rest is: a query string or a form
// body (split into parameters and read through every accessor), or a multipart upload whose
// first line is the content type. Refusals are CommandErrors; parts never hold more than the
// body.
#include "Multipart.h"
#include "Params.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace routersim;

namespace {

void readEveryWay(const Params& params, const std::string& key) {
    try {
        params.text(key, 64);
    } catch (const CommandError&) {
    }
    try {
        params.number(key, 0, 4294967295LL);
    } catch (const CommandError&) {
    }
    try {
        params.mac(key);
    } catch (const CommandError&) {
    }
    try {
        params.address(key);
    } catch (const CommandError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        try {
            const Params params = Params::parse(text);
            for (const char* key : {"action_mode", "wl_ssid", "wl_key", "wan_pppoe_passwd", "mac1",
                                    "dmz_ip", "con_profile_count"})
                readEveryWay(params, key);
        } catch (const CommandError&) {
        }
        return 0;
    }
    const size_t lineEnd = text.find('\n');
    const std::string contentType = text.substr(0, lineEnd);
    const std::string body = lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1);
    const auto parts = parseMultipart(body, multipartBoundary(contentType));
    size_t held = 0;
    if (parts)
        for (const FormPart& part : *parts)
            held += part.data.size();
    if (held > body.size()) std::abort();
    return 0;
}
