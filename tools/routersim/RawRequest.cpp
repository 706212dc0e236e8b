/*
 * Keeps the request's wire form available for the log. keepBodyRaw prefixes multipart content
 * types with a private mark before the body is read, and originalContentType strips the mark
 * again. recordOf copies the method, target, version, headers and body into a RecordedRequest,
 * leaving out the address headers the library adds.
 */
#include "RawRequest.h"

#include <strings.h>

namespace routersim {
namespace {

const std::string kOpaqueMark = "x-routersim-raw+";

// Headers the library adds to a parsed request; they were never sent.
bool addedByLibrary(const std::string& name) {
    return name == "LOCAL_ADDR" || name == "LOCAL_PORT" || name == "REMOTE_ADDR" ||
           name == "REMOTE_PORT";
}

} // namespace

void keepBodyRaw(httplib::Request& request) {
    const auto header = request.headers.find("Content-Type");
    // Only types that start with "multipart/" in exactly that case are marked; the mark means the
    // type no longer starts with "multipart/".
    if (header != request.headers.end() && header->second.rfind("multipart/", 0) == 0)
        header->second.insert(0, kOpaqueMark);
}

std::string originalContentType(const httplib::Request& request) {
    std::string type = request.get_header_value("Content-Type");
    if (type.rfind(kOpaqueMark, 0) == 0) type.erase(0, kOpaqueMark.size());
    return type;
}

RecordedRequest recordOf(const httplib::Request& request, int status, const std::string& fault) {
    RecordedRequest record;
    record.remote = request.remote_addr + ":" + std::to_string(request.remote_port);
    record.method = request.method;
    record.target = request.target;
    record.version = request.version;
    for (const auto& header : request.headers) {
        if (addedByLibrary(header.first)) continue;
        // The header name is compared without regard to case, so the Content-Type header is always
        // logged without the mark.
        const bool contentType = strcasecmp(header.first.c_str(), "Content-Type") == 0;
        record.headers.emplace_back(header.first,
                                    contentType ? originalContentType(request) : header.second);
    }
    record.body = request.body;
    record.status = status;
    record.fault = fault;
    return record;
}

std::string queryOf(const httplib::Request& request) {
    // This is everything after the first '?'; a target without '?' gives "".
    const size_t mark = request.target.find('?');
    return mark == std::string::npos ? "" : request.target.substr(mark + 1);
}

} // namespace routersim
