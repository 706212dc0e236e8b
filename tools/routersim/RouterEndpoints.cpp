/*
 * Maps the simulated router's HTTP paths to handlers and wraps each handler in serve. serve first
 * looks up a fault for the path and action, and that fault can delay, replace, corrupt or drop the
 * answer. serve also logs every request with its final status. Login checks a base64 supervisor
 * code and opens a session. Commands need a live session and are dispatched on action_mode through
 * the command table. Upgrades check a multipart image and restart the uplink, and /pub/ paths
 * serve download files. Shared state in SimCore is read and changed under core.lock.
 */
#include "RouterEndpoints.h"

#include "Base64.h"
#include "Commands.h"
#include "ConnectionReset.h"
#include "DownloadFiles.h"
#include "FirmwareImage.h"
#include "Multipart.h"
#include "RawRequest.h"
#include "ReplyFormat.h"
#include "SlowUpload.h"
#include "Uplink.h"

#include <functional>
#include <thread>

namespace routersim {
namespace {

using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;

const char kPageType[] = "text/html";

void refuse(httplib::Response& res, int status, const std::string& reason) {
    res.status = status;
    res.set_content("refused: " + reason + "\n", "text/plain");
}

// Commands carry their parameters in the query (main path) or in the form body (settings path),
// never in both.
Params commandParams(const httplib::Request& req) {
    const std::string query = queryOf(req);
    // Having both is refused; otherwise the body is parsed if it is non-empty, and the query if
    // not.
    if (!query.empty() && !req.body.empty())
        throw CommandError("parameters in both the query and the body");
    return Params::parse(req.body.empty() ? query : req.body);
}

std::string actionOf(const httplib::Request& req) {
    // This is used only to choose a fault, so a parse error or a missing action_mode gives "" here
    // and is reported later by the handler itself.
    try {
        const Params params = commandParams(req);
        return params.has("action_mode") ? params.text("action_mode", 64) : "";
    } catch (const CommandError&) {
        return "";
    }
}

// A redirect or a 204, with no body of its own.
void answerStatusFault(const FaultRule& fault, httplib::Response& res) {
    // A 204 gets no Location header.
    if (fault.kind == FaultKind::NoContent) {
        res.status = 204;
        return;
    }
    res.status = fault.status;
    res.set_header("Location", fault.location);
}

// Holds the request without a word until the client gives up (or the fault's time is over),
// then drops the connection.
void answerSilently(const FaultRule& fault, const httplib::Request& req) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(fault.delayMs);
    // Every 20 ms this checks whether the client has closed the connection, which is identified by
    // the local port and the remote address and port.
    while (std::chrono::steady_clock::now() < until &&
           connectionOpen(req.local_port, req.remote_addr, req.remote_port))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The reset happens even when the time runs out while the client is still waiting.
    resetConnection(req.local_port, req.remote_addr, req.remote_port);
}

// 200 and a body longer than any client will read, at the fault's pace.
void answerEndlessly(const FaultRule& fault, httplib::Response& res) {
    // The declared length is 2^40 bytes, which no client reads to the end.
    constexpr size_t kNeverReached = size_t(1) << 40;
    // Without a rate, 64 KiB pieces are sent without pause; with one, each piece of bytesPerSecond
    // bytes follows a one-second sleep.
    const size_t piece = fault.bytesPerSecond > 0 ? size_t(fault.bytesPerSecond) : 64 * 1024;
    const bool paced = fault.bytesPerSecond > 0;
    res.set_content_provider(kNeverReached, kPageType,
                             [piece, paced](size_t, size_t, httplib::DataSink& sink) {
                                 if (paced) std::this_thread::sleep_for(std::chrono::seconds(1));
                                 const std::string filler(piece, 'x');
                                 // The write's result is returned, so the library stops calling
                                 // the provider once a write fails.
                                 return sink.write(filler.data(), filler.size());
                             });
}

void serve(SimCore& core, const httplib::Request& req, httplib::Response& res,
           const Answer& answer) {
    const std::optional<FaultRule> fault = core.faults.take(req.path, actionOf(req));
    const std::string faultText = fault ? faultName(fault->kind) : "";
    const FaultKind kind = fault ? fault->kind : FaultKind::Slow;
    // A slow fault only delays the answer, then falls through to the normal one.
    if (fault && kind == FaultKind::Slow)
        std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));
    if (fault && kind == FaultKind::Drop) {
        // This is logged with status 0 before the reset, because no response will be sent.
        core.log.add(recordOf(req, 0, faultText));
        resetConnection(req.local_port, req.remote_addr, req.remote_port);
        return;
    }
    if (fault && kind == FaultKind::Silent) {
        core.log.add(recordOf(req, 0, faultText));
        answerSilently(*fault, req);
        return;
    }
    if (fault && kind == FaultKind::NotFound) {
        res.status = 404;
        res.set_content("404 Not Found\n", kPageType);
    } else if (fault && kind == FaultKind::LoginPage) {
        res.set_content(backToLoginPage(), kPageType);
    } else if (fault && (kind == FaultKind::Redirect || kind == FaultKind::NoContent)) {
        answerStatusFault(*fault, res);
    } else if (fault && kind == FaultKind::Endless) {
        answerEndlessly(*fault, res);
    } else {
        answer(req, res);
        // A malformed fault lets the real handler answer, then replaces its body with
        // malformedBody's version of it.
        if (fault && kind == FaultKind::Malformed)
            res.set_content(malformedBody(*fault, res.body), kPageType);
    }
    // The library fills in 200 only after the handler, when nothing else was set.
    core.log.add(recordOf(req, res.status == -1 ? 200 : res.status, faultText));
}

void answerLogin(SimCore& core, const httplib::Request& req, httplib::Response& res) {
    try {
        // Parameters are read before the lock is taken; the submitted code is compared with the
        // base64 form of the configured code.
        const std::string code = commandParams(req).text("supervisor_code", 256);
        std::lock_guard<std::mutex> guard(core.lock);
        if (code != base64Encode(core.state.settings.supervisor_code)) {
            res.set_content("login=refused\n", kPageType);
            return;
        }
        // Only successful logins are counted.
        ++core.state.counters.logins;
        res.set_header("Set-Cookie",
                       sessionCookie(core.sessions.open(req.remote_addr, core.now())));
        res.set_content("login=ok\n", kPageType);
    } catch (const CommandError& error) {
        refuse(res, 400, error.what());
    }
}

// The main path must show its token; the settings path sends no cookie, so a live session from
// the same address stands in for it.
bool sessionIsLive(SimCore& core, const httplib::Request& req) {
    // With a Cookie header only its token counts; without one, the body must be non-empty, so a
    // cookieless query-string call is never live.
    const auto idle = std::chrono::seconds(core.state.settings.token_idle_seconds);
    if (req.has_header("Cookie"))
        return core.sessions.touch(tokenFromCookie(req.get_header_value("Cookie")), core.now(),
                                   idle);
    return !req.body.empty() && core.sessions.touchAddress(req.remote_addr, core.now(), idle);
}

void answerCommand(SimCore& core, const httplib::Request& req, httplib::Response& res) {
    // The lock covers both the session check and the command, so a command runs on the state the
    // check saw.
    std::lock_guard<std::mutex> guard(core.lock);
    if (!sessionIsLive(core, req)) {
        // A dead session gets the login page with a 200 status, not an error status.
        res.set_content(backToLoginPage(), kPageType);
        return;
    }
    try {
        const Params params = commandParams(req);
        const std::string action = params.text("action_mode", 64);
        const auto command = commandTable().find(action);
        if (command == commandTable().end()) throw CommandError("unknown action_mode " + action);
        const CommandResult result = command->second(core.state, params);
        // EndThis closes only the token from this request's Cookie header.
        if (result.sessions == SessionEffect::EndThis)
            core.sessions.close(tokenFromCookie(req.get_header_value("Cookie")));
        else if (result.sessions == SessionEffect::EndAll)
            core.sessions.closeAll();
        res.set_content(result.body, kPageType);
    } catch (const CommandError& error) {
        refuse(res, 400, error.what());
    }
}

const FormPart* findPart(const std::vector<FormPart>& parts, const std::string& name) {
    for (const FormPart& part : parts)
        if (part.name == name) return &part;
    return nullptr;
}

// No token here: the upload comes from a fresh client without the session cookie.
void answerUpgrade(SimCore& core, const httplib::Request& req, httplib::Response& res) {
    // The unmarked content type is used, since keepBodyRaw may have prefixed it.
    const auto parts = parseMultipart(req.body, multipartBoundary(originalContentType(req)));
    if (!parts) return refuse(res, 400, "the upload is not a multipart/form-data body");
    const FormPart* mode = findPart(*parts, "action_mode");
    const FormPart* script = findPart(*parts, "action_script");
    const FormPart* file = findPart(*parts, "file");
    // The part data must match exactly; the CRLF before each delimiter is already excluded from
    // it.
    if (!mode || mode->data != "apply" || !script || script->data != "start_webs_upgrade")
        return refuse(res, 400, "action_mode=apply and action_script=start_webs_upgrade needed");
    if (!file) return refuse(res, 400, "no file part");
    std::lock_guard<std::mutex> guard(core.lock);
    const ImageCheck check = checkImage(file->data, core.state.settings.model);
    // A refused image leaves the state unchanged.
    if (!check.accepted) return refuse(res, 400, check.reason);
    // The router writes the image and restarts.
    core.state.router.versions.firmver = check.version;
    ++core.state.counters.firmware_uploads;
    restartUplink(core.state.router, core.state.settings);
    core.sessions.closeAll();
    res.set_content("upgrade=ok\nfirmver=" + check.version + "\n", kPageType);
}

void answerDownload(SimCore& core, const httplib::Request& req, httplib::Response& res) {
    std::optional<std::string> file;
    {
        // The lock covers only the lookup; the file is sent without it.
        std::lock_guard<std::mutex> guard(core.lock);
        file = downloadFile(core.state.download, req.path);
    }
    if (!file) {
        res.status = 404;
        res.set_content("404 Not Found\n", kPageType);
        return;
    }
    res.set_content(*file, "application/octet-stream");
}

void answerUnknownPath(const httplib::Request&, httplib::Response& res) {
    res.status = 404;
    res.set_content("404 Not Found\n", kPageType);
}

} // namespace

void installRouterRoutes(httplib::Server& server, SimCore& core) {
    // route turns a handler that takes core into an httplib handler that goes through serve; core
    // is captured by reference, so it must outlive the server.
    const auto route = [&core](
                           void (*answer)(SimCore&, const httplib::Request&, httplib::Response&)) {
        return [&core, answer](const httplib::Request& req, httplib::Response& res) {
            serve(core, req, res, [&core, answer](const httplib::Request& q, httplib::Response& r) {
                answer(core, q, r);
            });
        };
    };
    server.Get("/utilitylogin.cgi", route(answerLogin));
    server.Post("/utilitylogin.cgi", route(answerLogin));
    server.Get("/utilityRequest.cgi", route(answerCommand));
    server.Post("/utilityRequest.cgi", route(answerCommand));
    // The content-reader form leaves req.body unfilled, so the upload is read by readUpload into a
    // copy of the request before serve sees it.
    server.Post("/upgrade.cgi", [&core](const httplib::Request& req, httplib::Response& res,
                                        const httplib::ContentReader& reader) {
        httplib::Request whole = req;
        whole.body = readUpload(reader, uploadAcceptDelay(core));
        serve(core, whole, res, [&core](const httplib::Request& q, httplib::Response& r) {
            answerUpgrade(core, q, r);
        });
    });
    // The pattern is a regular expression, so any path under /pub/ matches.
    server.Get("/pub/.*", route(answerDownload));
}

void installUnknownPathRoutes(httplib::Server& server, SimCore& core) {
    const auto unknown = [&core](const httplib::Request& req, httplib::Response& res) {
        serve(core, req, res, answerUnknownPath);
    };
    // These match any path and answer 404 through serve, so faults and logging apply to them too;
    // httplib tries handlers in the order they were registered, so routes registered earlier take
    // precedence.
    server.Get(".*", unknown);
    server.Post(".*", unknown);
    server.Put(".*", unknown);
    server.Patch(".*", unknown);
    server.Delete(".*", unknown);
    server.Options(".*", unknown);
}

} // namespace routersim
