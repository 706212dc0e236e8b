/*
 * Implements SimClient and its helper functions for the routersim tests. Every HTTP call opens a
 * new httplib client to the simulator's host and port. login keeps the token item from the reply
 * headers, and commandResult and command send it back as a Cookie on an empty POST to
 * /utilityRequest.cgi. admin calls /admin paths with the token header and parses the JSON reply.
 * rawExchange skips httplib and writes raw bytes to a loopback socket, for requests a client
 * library would not form.
 */
#include "SimClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

const char kDefaultCodeBase64[] = "MTIzNDU2Nzg=";
const char kOtherCodeBase64[] = "ODc2NTQzMjE=";

namespace {

// Every post uses this type, even the empty login and command bodies.
const char kFormType[] = "application/x-www-form-urlencoded";

// A reply whose header and Content-Length worth of body have arrived.
bool replyComplete(const std::string& reply) {
    // The reply is complete once the body after the blank line reaches Content-Length: with the
    // header ending at 40 and a length of 10, 54 bytes are needed. A reply with no Content-Length
    // in its header never counts, so rawExchange then waits for close or timeout.
    const size_t headerEnd = reply.find("\r\n\r\n");
    const size_t length = reply.find("Content-Length: ");
    if (headerEnd == std::string::npos || length == std::string::npos || length > headerEnd)
        return false;
    return reply.size() >= headerEnd + 4 + std::stoul(reply.substr(length + 16));
}

} // namespace

httplib::Result SimClient::post(const std::string& target, const std::string& body,
                                const httplib::Headers& headers, int readTimeoutMs) const {
    httplib::Client client(host_, port_);
    client.set_read_timeout(std::chrono::milliseconds(readTimeoutMs));
    return client.Post(target.c_str(), headers, body, kFormType);
}

httplib::Result SimClient::get(const std::string& target, const httplib::Headers& headers) const {
    httplib::Client client(host_, port_);
    return client.Get(target.c_str(), headers);
}

// cookie_ is cleared before the check, so a failed login leaves no token from an earlier one.
bool SimClient::login(const std::string& codeBase64) {
    const auto result = post("/utilitylogin.cgi?supervisor_code=" + codeBase64, "");
    cookie_.clear();
    if (!result || result->status != 200) return false;
    std::string header;
    // Rebuilds the headers as text so tokenItem can pick the item. For "Set-Cookie:
    // norvane_token=ab; path=/" the items are "Set-Cookie:", "norvane_token=ab;" and "path=/", and
    // the second is kept.
    for (const auto& item : result->headers)
        header += item.first + ": " + item.second + "\r\n";
    cookie_ = tokenItem(header);
    return !cookie_.empty();
}

httplib::Result SimClient::commandResult(const std::string& query, int readTimeoutMs) const {
    httplib::Headers headers;
    // An empty cookie sends no Cookie header at all.
    if (!cookie_.empty()) headers.emplace("Cookie", cookie_);
    return post("/utilityRequest.cgi?" + query, "", headers, readTimeoutMs);
}

std::string SimClient::command(const std::string& query) const {
    const auto result = commandResult(query);
    if (!result) {
        ADD_FAILURE() << query << ": no reply";
        return "";
    }
    EXPECT_EQ(result->status, 200) << query << ": " << result->body;
    // Failures are recorded but not fatal; callers get "" and their own checks fail.
    return result->status == 200 ? result->body : "";
}

httplib::Result SimClient::settings(const std::string& body) const {
    return post("/utilityRequest.cgi", body);
}

nlohmann::json SimClient::admin(const std::string& method, const std::string& path,
                                const nlohmann::json& body) const {
    httplib::Client client(host_, port_);
    client.set_default_headers(adminHeaders());
    const std::string target = "/admin" + path;
    httplib::Result result = method == "GET" ? client.Get(target.c_str())
                             : method == "DELETE"
                                 ? client.Delete(target.c_str())
                                 : client.Post(target.c_str(), body.dump(), "application/json");
    if (!result) {
        ADD_FAILURE() << method << " " << target << ": no reply";
        return nullptr;
    }
    // Parsing with exceptions off keeps a non-JSON body from throwing here.
    nlohmann::json reply = nlohmann::json::parse(result->body, nullptr, false);
    // Non-200 replies carry their status in the result, which tests read as ["status"].
    if (result->status != 200) reply["status"] = result->status;
    return reply;
}

std::string tokenItem(const std::string& headerText) {
    std::istringstream items(headerText);
    std::string item;
    // This is a substring match, so an item with text before the name still counts.
    while (items >> item)
        if (item.find("norvane_token=") != std::string::npos) return item;
    return "";
}

std::map<std::string, std::string> replyItems(const std::string& body) {
    std::map<std::string, std::string> items;
    std::istringstream lines(body);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t equals = line.find('=');
        // Splits at the first '=', so values may hold '='. Lines without one are skipped, and a
        // repeated key keeps its last value.
        if (equals != std::string::npos) items[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return items;
}

std::string logBytes(const nlohmann::json& text) {
    const std::string utf8 = text.get<std::string>();
    std::string bytes;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else {
            // Turns a two-byte UTF-8 sequence back into one byte: C3 A9 gives ((0xC3 & 0x1F) << 6)
            // | (0xA9 & 0x3F) = 0xC0 | 0x29 = 0xE9.
            bytes += static_cast<char>(((c & 0x1F) << 6) | (utf8[i + 1] & 0x3F));
            ++i;
        }
    }
    return bytes;
}

std::string rawExchange(int port, const std::string& bytes, int timeoutMs) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    // Always loopback; only the port comes from the caller.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        // MSG_NOSIGNAL makes a send to a closed peer return an error instead of raising SIGPIPE.
        send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // One deadline covers the whole exchange, not each read, so timeoutMs bounds the total
        // wait.
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        char buffer[4096];
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  deadline - std::chrono::steady_clock::now())
                                  .count();
            pollfd readable{fd, POLLIN, 0};
            if (left <= 0 || poll(&readable, 1, static_cast<int>(left)) <= 0) break;
            const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            reply.append(buffer, static_cast<size_t>(got));
            if (replyComplete(reply)) break;
        }
    }
    close(fd);
    return reply;
}
