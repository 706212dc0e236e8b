/*
 * Tests downloadFile against ScriptedHttp, which answers each request from a queue or a handler
 * and records it. Each attempt is a HEAD for the length, then a GET with a Range header. A failed
 * attempt repeats both steps until the retry count is used up, and a retry after a partial body
 * asks only for the missing bytes. The fixture wires the scripted client factory, a closing flag
 * and a log collector into DownloadSetup. Its helpers read back the methods and Range headers that
 * were sent.
 */
#include "firmware/Download.h"

#include "ScratchFolder.h"
#include "platform/http/ScriptedHttp.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace firmware;
using platform::HttpFailure;
using platform::HttpResponse;
using platform::ScriptedHttp;

namespace {

const std::string kUrl = "http://files.test/pub/a.zip";

// HEAD answer carrying only Content-Length. downloadFile sizes its Range from it, so headOk(5)
// leads to "bytes=0-4".
HttpResponse headOk(size_t length) {
    HttpResponse r = ScriptedHttp::status(200, "OK");
    r.header = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
    return r;
}

// 206 answer whose Content-Range runs from `from` to total-1. For example, partial("456789", 4,
// 10) states "bytes 4-9/10".
HttpResponse partial(const std::string& bytes, size_t from, size_t total) {
    HttpResponse r = ScriptedHttp::status(206, "Partial Content", bytes);
    r.header = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + std::to_string(from) +
               "-" + std::to_string(total - 1) + "/" + std::to_string(total) + "\r\n\r\n";
    return r;
}

// A 200 whose body stops early with ResultUnread. downloadFile keeps the bytes received as a
// partial file for the next attempt.
HttpResponse brokenOff(const std::string& bytes) {
    HttpResponse r = ScriptedHttp::status(200, "OK", bytes);
    r.failure = HttpFailure::ResultUnread;
    r.errorText = "Connection Closed Gracefully.";
    return r;
}

class DownloadTest : public ::testing::Test {
  protected:
    // The closing lambda reads the member on each call, so a handler can set it in the middle of a
    // run.
    bool download(int retries = 3) {
        DownloadSetup setup;
        setup.clients = http.factory();
        setup.closing = [this] { return closing; };
        setup.log = [this](const std::string& line) { log.push_back(line); };
        return downloadFile(setup, kUrl, folder.file("a.zip"), retries);
    }
    std::vector<std::string> methods() const {
        std::vector<std::string> out;
        for (const auto& r : http.requests())
            out.push_back(r.method);
        return out;
    }
    // Returns "" when the request had no Range header; at() throws when the index is past the
    // recorded requests.
    std::string rangeOf(size_t request) const {
        const auto requests = http.requests();
        for (const auto& [name, value] : requests.at(request).headers)
            if (name == "Range") return value;
        return "";
    }

    ScriptedHttp http;
    ScratchFolder folder;
    bool closing = false;
    std::vector<std::string> log;
};

} // namespace

TEST_F(DownloadTest, HeadThenGetOfTheWholeFile) {
    http.queue(headOk(5));
    http.queueOk("HELLO");
    EXPECT_TRUE(download());
    EXPECT_EQ(folder.read("a.zip"), "HELLO");
    EXPECT_EQ(methods(), (std::vector<std::string>{"HEAD", "GET"}));
    EXPECT_EQ(rangeOf(1), "bytes=0-4");
    EXPECT_EQ(log.back(), "HttpDownLoad Success");
}

// Even 204 counts as a failed attempt. The fixture lives through the loop, so requests and log are
// cleared for each status.
TEST_F(DownloadTest, HeadAnswersOtherThan200AreFailedAttemptsWithinTheLimit) {
    for (const int status : {204, 404, 500}) {
        http.setHandler(
            [status](const platform::HttpRequest&) { return ScriptedHttp::status(status, "No"); });
        http.clearRequests();
        log.clear();
        EXPECT_FALSE(download(3)) << status;
        // Four attempts in all, each a HEAD, then it gives up.
        EXPECT_EQ(methods(), std::vector<std::string>(4, "HEAD")) << status;
        EXPECT_EQ(log.back(), "To Get Error Page") << status;
        EXPECT_FALSE(folder.exists("a.zip"));
    }
}

// A transport failure on the HEAD is not retried: one request, and a different closing log line.
TEST_F(DownloadTest, HeadThatCannotBeSentEndsAtOnce) {
    http.queueTransportError("Socket Error # 10061 Connection refused.");
    EXPECT_FALSE(download());
    EXPECT_EQ(http.requestCount(), 1u);
    EXPECT_EQ(log.back(), "To Error Page");
}

// Trace: HEAD says 10 bytes, and the GET breaks off after "0123". The second HEAD follows, then
// the GET at index 3 asks for "bytes=4-9", and the 206 appends "456789".
TEST_F(DownloadTest, RetryAsksOnlyForTheMissingBytes) {
    const std::string file = "0123456789";
    http.queue(headOk(file.size()));
    http.queue(brokenOff(file.substr(0, 4)));
    http.queue(headOk(file.size()));
    http.queue(partial(file.substr(4), 4, file.size()));
    EXPECT_TRUE(download());
    EXPECT_EQ(folder.read("a.zip"), file);
    EXPECT_EQ(rangeOf(3), "bytes=4-9");
    EXPECT_NE(std::find(log.begin(), log.end(), "IdHTTP1->Get() Failed and retry : 1"), log.end());
}

// A plain 200 with the whole body replaces the four bytes already held instead of appending to
// them.
TEST_F(DownloadTest, AServerIgnoringTheRangeReplacesThePartialFile) {
    const std::string file = "0123456789";
    http.queue(headOk(file.size()));
    http.queue(brokenOff(file.substr(0, 4)));
    http.queue(headOk(file.size()));
    http.queueOk(file);
    EXPECT_TRUE(download());
    EXPECT_EQ(folder.read("a.zip"), file);
}

// The 206 starts at byte 2 while four bytes are held, so that attempt fails. The third attempt
// starts over with "bytes=0-9" at request 5.
TEST_F(DownloadTest, ARangeThatDoesNotContinueTheFileStartsOver) {
    const std::string file = "0123456789";
    http.queue(headOk(file.size()));
    http.queue(brokenOff(file.substr(0, 4)));
    http.queue(headOk(file.size()));
    http.queue(partial(file.substr(2), 2, file.size()));
    http.queue(headOk(file.size()));
    http.queueOk(file);
    EXPECT_TRUE(download());
    EXPECT_EQ(folder.read("a.zip"), file);
    EXPECT_EQ(rangeOf(5), "bytes=0-9");
}

// Five bytes against a stated length of 10 fail the attempt. retries = 1 allows two attempts, so
// HEAD and GET appear twice.
TEST_F(DownloadTest, ShortBodyIsAFailedAttempt) {
    http.setHandler([](const platform::HttpRequest& r) {
        return r.method == "HEAD" ? headOk(10) : ScriptedHttp::ok("short");
    });
    EXPECT_FALSE(download(1));
    EXPECT_EQ(methods(), (std::vector<std::string>{"HEAD", "GET", "HEAD", "GET"}));
}

// A relative Location is resolved against the original host, and both the HEAD and the GET go to
// it. A Location with another scheme is not followed, so with retries = 1 there is one request per
// attempt.
TEST_F(DownloadTest, RedirectIsFollowedOnPlainHttpOnly) {
    HttpResponse moved = ScriptedHttp::status(302, "Found");
    moved.header = "HTTP/1.1 302 Found\r\nLocation: /mirror/a.zip\r\n\r\n";
    http.queue(moved);
    http.queue(headOk(2));
    http.queueOk("ok");
    EXPECT_TRUE(download());
    EXPECT_EQ(http.requests()[1].url, "http://files.test/mirror/a.zip");
    EXPECT_EQ(http.requests()[2].url, "http://files.test/mirror/a.zip");

    http.clearRequests();
    HttpResponse elsewhere = ScriptedHttp::status(301, "Moved");
    elsewhere.header = "HTTP/1.1 301 Moved\r\nLocation: file:///etc/passwd\r\n\r\n";
    http.setHandler([elsewhere](const platform::HttpRequest&) { return elsewhere; });
    EXPECT_FALSE(download(1));
    EXPECT_EQ(http.requestCount(), 2u);
}

// The bound is loose on purpose: it only requires that a redirect loop ends well before 20
// requests.
TEST_F(DownloadTest, EndlessRedirectsEndWithinTheLimit) {
    HttpResponse loop = ScriptedHttp::status(302, "Found");
    loop.header = "HTTP/1.1 302 Found\r\nLocation: http://files.test/pub/a.zip\r\n\r\n";
    http.setHandler([loop](const platform::HttpRequest&) { return loop; });
    EXPECT_FALSE(download(3));
    EXPECT_LT(http.requestCount(), 20u);
}

// The handler sets closing during the first HEAD, and downloadFile checks it before retrying, so
// no second request is made.
TEST_F(DownloadTest, ClosingStopsBetweenSteps) {
    http.setHandler([this](const platform::HttpRequest&) {
        closing = true;
        return ScriptedHttp::status(404, "Not Found");
    });
    EXPECT_FALSE(download());
    EXPECT_EQ(http.requestCount(), 1u);
}
