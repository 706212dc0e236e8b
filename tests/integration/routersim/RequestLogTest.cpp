// The request log keeps what the router side received, byte for byte.
#include "SimClient.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

// The log holds the supervisor code, keys and live tokens.
TEST(RequestLogTest, TheLogFileIsTheOwnersOnly) {
    const std::string logFile = ::testing::TempDir() + "routersim_private.log";
    std::remove(logFile.c_str());
    RouterSimProcess sim({"", logFile, {}, ""});
    struct stat info;
    ASSERT_EQ(stat(logFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

std::string headerValue(const nlohmann::json& logged, const std::string& name) {
    for (const auto& header : logged["headers"])
        if (header[0] == name) return logBytes(header[1]);
    return "<absent>";
}

TEST(RequestLogTest, KeepsMethodTargetHeadersAndBodyExactly) {
    const std::string logFile = ::testing::TempDir() + "routersim_requests.log";
    std::remove(logFile.c_str());
    {
        RouterSimProcess sim({"", logFile, {}});
        SimClient client(sim);
        // HTTP/1.0, as the utility's main path sends it, with an encoded target.
        const std::string request =
            "POST /utilityRequest.cgi?action_mode=set_private&wl_ssid=My%20Net%E9+x HTTP/1.0\r\n"
            "Host: router\r\nCookie: norvane_token=abc;\r\nX-Odd:  two  spaces \r\n"
            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 0\r\n\r\n";
        EXPECT_NE(rawExchange(sim.port(), request).find("index.asp"), std::string::npos);
        // A body with a NUL, a high byte and a line break.
        const std::string body("a=1\0\xe9\r\nb", 9);
        client.post("/utilityRequest.cgi", body);
        client.admin("GET", "/state"); // the admin endpoint is not logged

        const nlohmann::json logged = client.admin("GET", "/requests");
        ASSERT_EQ(logged.size(), 2u) << logged.dump();
        EXPECT_EQ(logged[0]["method"], "POST");
        EXPECT_EQ(logBytes(logged[0]["target"]),
                  "/utilityRequest.cgi?action_mode=set_private&wl_ssid=My%20Net%E9+x");
        EXPECT_EQ(logged[0]["version"], "HTTP/1.0");
        EXPECT_EQ(headerValue(logged[0], "Cookie"), "norvane_token=abc;");
        EXPECT_EQ(headerValue(logged[0], "X-Odd"), "two  spaces");
        EXPECT_EQ(headerValue(logged[0], "Content-Length"), "0");
        EXPECT_EQ(headerValue(logged[0], "REMOTE_ADDR"), "<absent>");
        EXPECT_EQ(logged[0]["status"], 200);
        EXPECT_EQ(logBytes(logged[1]["body"]), body);

        // A multipart upload keeps its raw body and its real content type.
        const std::string upload = "--B\r\nContent-Disposition: form-data; name=\"file\"\r\n\r\n"
                                   "\x01\x02\r\n--B--\r\n";
        httplib::Client http(sim.host(), sim.port());
        http.Post("/upgrade.cgi", upload, "multipart/form-data; boundary=B");
        const nlohmann::json last = client.admin("GET", "/requests").back();
        EXPECT_EQ(logBytes(last["body"]), upload);
        EXPECT_EQ(headerValue(last, "Content-Type"), "multipart/form-data; boundary=B");
        EXPECT_EQ(last["status"], 400);

        client.admin("DELETE", "/requests");
        EXPECT_TRUE(client.admin("GET", "/requests").empty());
    }
    std::ifstream file(logFile);
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(file, line))
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(logBytes(lines[1]["body"]), std::string("a=1\0\xe9\r\nb", 9));
    EXPECT_EQ(lines[2]["sequence"], 3);
}

} // namespace
