#include "SimServer.h"

#include "AdminEndpoint.h"
#include "RawRequest.h"
#include "RouterEndpoints.h"

namespace routersim {
namespace {

// Firmware images are a few MiB; anything far larger is refused before it fills memory.
const size_t kMaxBody = 64u << 20;
// The HTTP library reads no longer form body (CPPHTTPLIB_FORM_URL_ENCODED_PAYLOAD_MAX_LENGTH).
const size_t kMaxFormBody = 8u << 10;
const char kFormType[] = "application/x-www-form-urlencoded";

bool isAdminPath(const std::string& path) {
    return path.rfind("/admin/", 0) == 0;
}

// The admin endpoint answers this machine only, whatever the listen address.
bool fromLoopback(const std::string& peer) {
    return peer.rfind("127.", 0) == 0 || peer == "::1" || peer.rfind("::ffff:127.", 0) == 0;
}

bool isForm(const httplib::Request& req) {
    return req.get_header_value("Content-Type").rfind(kFormType, 0) == 0;
}

// The library would read (or skip) a body of any announced length before refusing it, so an
// unusable length is refused from the header alone: 0 fine, else the status to answer.
int bodyLengthRefusal(const httplib::Request& req) {
    if (!req.has_header("Content-Length")) return 0;
    const std::string length = req.get_header_value("Content-Length");
    if (length.empty() || length.size() > 12 ||
        length.find_first_not_of("0123456789") != std::string::npos)
        return 400;
    return std::stoull(length) > (isForm(req) ? kMaxFormBody : kMaxBody) ? 413 : 0;
}

std::string refusalText(const httplib::Request& req, int status) {
    switch (status) {
    case 400:
        return "400 Bad Request: the request is malformed";
    case 401:
        return std::string("401 Unauthorized: the admin endpoint needs the header ") +
               kAdminTokenHeader + " with the token routersim printed at start";
    case 403:
        return "403 Forbidden: the admin endpoint answers loopback only";
    case 413:
        return isForm(req) ? "413 Payload Too Large: a form body is larger than 8 KiB"
                           : "413 Payload Too Large: the body is larger than 64 MiB";
    case 414:
        return "414 URI Too Long: the target is too long";
    default:
        return std::to_string(status) + ": the request was refused";
    }
}

bool sameToken(const std::string& expected, const std::string& given) {
    if (given.size() != expected.size()) return false;
    unsigned char difference = 0;
    for (size_t i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(expected[i] ^ given[i]);
    return difference == 0;
}

} // namespace

SimServer::SimServer(SimState state, const std::string& logPath, const std::string& adminToken)
    : core_(std::move(state), logPath), adminToken_(adminToken) {
    http_.set_payload_max_length(kMaxBody);
    http_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        // The request is not const here: the library hands its own object over.
        keepBodyRaw(const_cast<httplib::Request&>(req));
        const int refusal = isAdminPath(req.path) ? adminRefusal(req) : bodyLengthRefusal(req);
        if (refusal == 0) return httplib::Server::HandlerResponse::Unhandled;
        res.status = refusal;
        refuse(req, res);
        return httplib::Server::HandlerResponse::Handled;
    });
    // Requests the library refused itself (bad request line, body too large ...) reach no route:
    // give them a clear text and log them too.
    http_.set_error_handler(httplib::Server::HandlerWithResponse(
        [this](const httplib::Request& req, httplib::Response& res) {
            if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            refuse(req, res);
            return httplib::Server::HandlerResponse::Handled;
        }));
    http_.set_exception_handler(
        [](const httplib::Request&, httplib::Response& res, std::exception_ptr error) {
            std::string what = "unknown error";
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            res.status = 500;
            res.set_content("500 Internal Server Error: " + what + "\n", "text/plain");
        });
    installAdminRoutes(http_, core_);
    installRouterRoutes(http_, core_);
    installUnknownPathRoutes(http_, core_);
}

int SimServer::adminRefusal(const httplib::Request& req) const {
    if (!fromLoopback(req.remote_addr)) return 403;
    if (!sameToken(adminToken_, req.get_header_value(kAdminTokenHeader))) return 401;
    return bodyLengthRefusal(req);
}

// After a malformed request the rest of the stream cannot be trusted: answer and close.
void SimServer::refuse(const httplib::Request& req, httplib::Response& res) {
    res.set_content(refusalText(req, res.status) + "\n", "text/plain");
    res.set_header("Connection", "close");
    if (!isAdminPath(req.path)) core_.log.add(recordOf(req, res.status, ""));
}

int SimServer::bind(const std::string& host, int port) {
    if (port == 0) return http_.bind_to_any_port(host);
    return http_.bind_to_port(host, port) ? port : -1;
}

bool SimServer::run() {
    return http_.listen_after_bind();
}

void SimServer::stop() {
    http_.stop();
}

} // namespace routersim
