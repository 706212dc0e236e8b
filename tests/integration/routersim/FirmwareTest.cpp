// Firmware upload to /upgrade.cgi and the download server's files.
#include "SimClient.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// A firmware file: magic, 32 free bytes, the model, 11 free bytes, the version, then payload.
std::string image(const std::string& magic, const std::string& model, std::string version,
                  size_t size = 4096) {
    // With a 4-byte magic and a 9-byte model, the header sits at fixed offsets. The model starts
    // at 36 (4 + 32) and the version at 56 (36 + 9 + 11), and the download checks below read those
    // same offsets back. Each version element is one raw byte, so {3, 0, 2, 17} adds four bytes.
    std::string data = magic + std::string(32, 'x') + model + std::string(11, 'y') + version;
    data.resize(size, '\x5a');
    return data;
}

// The Content-Type parameter in upload and every delimiter the body builders write must use this
// same string, since multipart parts are found by it.
const char kBoundary[] = "----PathwiseBoundary7e3";

std::string field(const std::string& name, const std::string& value) {
    return std::string("--") + kBoundary + "\r\nContent-Disposition: form-data; name=\"" + name +
           "\"\r\n\r\n" + value + "\r\n";
}

std::string uploadBody(const std::string& file, const std::string& script = "start_webs_upgrade") {
    return field("action_mode", "apply") + field("action_script", script) +
           field("f_firmver", "3.0.0.9") + field("firmver_table", "3.0.0.9") + "--" + kBoundary +
           "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"fw.trx\"\r\n"
           "Content-Type: multipart/form-data\r\n\r\n" +
           file + "\r\n--" + kBoundary + "--\r\n";
}

class FirmwareTest : public ::testing::Test {
  protected:
    // Posts through a plain httplib client because SimClient::post always sends a form content
    // type. No Cookie is sent, so the upload itself carries no session token.
    httplib::Result upload(const std::string& body,
                           const std::string& type = std::string("multipart/form-data; boundary=") +
                                                     kBoundary) {
        httplib::Client http(sim.host(), sim.port());
        return http.Post("/upgrade.cgi", body, type.c_str());
    }

    // Logs in first because get_version needs a live token and an accepted upload ends the
    // session. A missing firmver item reads back as an empty string.
    std::string firmver() {
        EXPECT_TRUE(client.login());
        return replyItems(client.command("action_mode=get_version"))["firmver"];
    }

    // Declared before client so it is built first, since client's initializer reads its host, port
    // and admin token.
    RouterSimProcess sim;
    SimClient client{sim};
};

TEST_F(FirmwareTest, GoodImageIsAcceptedAndTheRouterRestartsWithItsVersion) {
    ASSERT_TRUE(client.login());
    const auto result = upload(uploadBody(image("RTLK", "QX-410ZKP", {3, 0, 2, 17})));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200) << result->body;
    EXPECT_EQ(result->body, "upgrade=ok\nfirmver=3.0.2.17\n");
    // The cookie kept from the login above now gets the login page.
    EXPECT_NE(client.command("action_mode=get_version").find("index.asp"), std::string::npos)
        << "the restart ends the session";
    EXPECT_EQ(firmver(), "3.0.2.17");
    EXPECT_EQ(client.admin("GET", "/state")["counters"]["firmware_uploads"], 1);
}

TEST_F(FirmwareTest, BadUploadsAreRefusedBeforeAnythingChanges) {
    const std::string good = image("RTLK", "QX-410ZKP", {3, 1, 0, 0});
    // Each case holds a body and a content type, where an empty type means the default multipart
    // type. The header is 60 bytes (4 + 32 + 9 + 11 + 4), so the 59-byte case stops one byte short
    // of the full version.
    const struct {
        const char* what;
        std::string body;
        std::string type;
    } cases[] = {
        {"wrong magic", uploadBody(image("KLTR", "QX-410ZKP", {3, 1, 0, 0})), ""},
        {"other model", uploadBody(image("RTLK", "QX-410ZKQ", {3, 1, 0, 0})), ""},
        {"shorter than the header", uploadBody(good.substr(0, 59)), ""},
        {"wrong script", uploadBody(good, "start_other"), ""},
        {"no file part", field("action_mode", "apply") + "--" + kBoundary + "--\r\n", ""},
        {"not multipart", good, "application/octet-stream"},
        {"boundary never closed", uploadBody(good).substr(0, 300), ""},
    };
    for (const auto& c : cases) {
        const auto result = c.type.empty() ? upload(c.body) : upload(c.body, c.type);
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->status, 400) << c.what;
        // rfind from position 0 can only match at the start, so this checks that the body begins
        // with the refusal prefix.
        EXPECT_EQ(result->body.rfind("refused: ", 0), 0u) << c.what << ": " << result->body;
    }
    // Still the starting version, so none of the seven refused bodies changed anything.
    EXPECT_EQ(firmver(), "3.0.0.9");
}

TEST_F(FirmwareTest, DownloadServerPublishesInformationFilesAndImages) {
    const auto info = client.get("/pub/Norvane/LiveUpdate/Release/Wireless/wlan_update_v2.zip");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->status, 200);
    EXPECT_EQ(info->body, "QX-410ZKP#FW3-0-1-0#UT1-0-0-6\r\n");
    const auto test = client.get("/pub/Norvane/LiveUpdate/Release/Wireless_SQ/wlan_update_v2.zip");
    ASSERT_TRUE(test);
    EXPECT_EQ(test->body, "QX-410ZKP#FW3-0-1-1#UT1-0-0-6\r\n");

    const std::string path = "/pub/Norvane/wireless/NorvaneWRT/QX-410ZKP_3-0-1-0.zip";
    httplib::Client http(sim.host(), sim.port());
    const auto head = http.Head(path.c_str());
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    const std::string length = head->get_header_value("Content-Length");
    // The HEAD reply gives the image's size without its body, and the ranged GET below reuses this
    // exact text.
    EXPECT_EQ(length, "65536");
    // The utility asks for bytes 0 to the length, one past the end.
    const auto file = client.get(path, {{"Range", "bytes=0-" + length}});
    ASSERT_TRUE(file);
    // A range ending one past the last byte still yields exactly 65536 bytes, not 65537.
    ASSERT_EQ(file->body.size(), 65536u);
    // These offsets follow the image layout: magic at 0, model at 36, version bytes at 56.
    EXPECT_EQ(file->body.substr(0, 4), "RTLK");
    EXPECT_EQ(file->body.substr(36, 9), "QX-410ZKP");
    EXPECT_EQ(file->body.substr(56, 4), std::string({3, 0, 1, 0}));

    // The downloaded image is one the router takes.
    const auto result = upload(uploadBody(file->body));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200) << result->body;

    const auto testImage =
        client.get("/pub/Norvane/LiveUpdate/Release/Wireless_SQ/QX-410ZKP_3-0-1-1.zip");
    ASSERT_TRUE(testImage);
    EXPECT_EQ(testImage->body.substr(56, 4), std::string({3, 0, 1, 1}));
    // An unknown version and a path that climbs out with .. both get 404.
    for (const char* missing : {"/pub/Norvane/wireless/NorvaneWRT/QX-410ZKP_9-9-9-9.zip",
                                "/pub/Norvane/wireless/NorvaneWRT/../secret"}) {
        const auto absent = client.get(missing);
        ASSERT_TRUE(absent);
        EXPECT_EQ(absent->status, 404) << missing;
    }
}

TEST_F(FirmwareTest, DownloadServerCanRedirectOrAnswerWithoutContent) {
    const std::string info = "/pub/Norvane/LiveUpdate/Release/Wireless/wlan_update_v2.zip";
    const std::string mirror = "/pub/Norvane/LiveUpdate/Release/Wireless_SQ/wlan_update_v2.zip";
    // Queues two faults on one path: a redirect with a count of 2 and an empty reply with a count
    // of 1. The replies below show both redirect counts are used up, by the HEAD and the first
    // GET, before the 204 is given.
    client.admin("POST", "/fault",
                 {{"kind", "redirect"},
                  {"path", info},
                  {"status", 301},
                  {"location", mirror},
                  {"count", 2}});
    client.admin("POST", "/fault", {{"kind", "no_content"}, {"path", info}, {"count", 1}});
    httplib::Client http(sim.host(), sim.port());
    const auto head = http.Head(info.c_str());
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 301);
    EXPECT_EQ(head->get_header_value("Location"), mirror);
    const auto get = client.get(info);
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 301);
    const auto empty = client.get(info);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->status, 204);
    EXPECT_EQ(empty->body, "");
    const auto normal = client.get(info);
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->status, 200);

    // Only the four download requests are logged, not the admin calls, so index 2 is the third
    // request, the GET answered with 204.
    const auto log = client.admin("GET", "/requests");
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0]["method"], "HEAD");
    EXPECT_EQ(log[0]["fault"], "redirect");
    EXPECT_EQ(log[2]["status"], 204);
    EXPECT_EQ(log[2]["fault"], "no_content");

    // A redirect with a non-redirect status, one without a location, and one whose location holds
    // CR LF must each get 400. client.post is used so the raw status is seen.
    for (const nlohmann::json& bad :
         {nlohmann::json{{"kind", "redirect"}, {"status", 200}, {"location", "/x"}},
          nlohmann::json{{"kind", "redirect"}},
          nlohmann::json{{"kind", "redirect"}, {"location", "/x\r\nSet-Cookie: a=b"}}}) {
        const auto refused = client.post("/admin/fault", bad.dump(), client.adminHeaders());
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400) << bad.dump();
    }
}

TEST_F(FirmwareTest, SlowAcceptTakesTheUploadInPausedPieces) {
    // The router pauses 100 ms before taking each 64 KiB piece of an upload body.
    client.admin("POST", "/state", {{"settings", {{"upload_accept_delay_ms", 100}}}});
    const std::string body = uploadBody(image("RTLK", "QX-410ZKP", {3, 0, 3, 0}, 256 * 1024));
    const auto started = std::chrono::steady_clock::now();
    const auto result = upload(body);
    const auto took = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200) << result->body;
    // Four pauses for the four 64 KiB pieces: the pause is real, as the sender must see it.
    EXPECT_GE(took, std::chrono::milliseconds(400));
    const auto log = client.admin("GET", "/requests");
    ASSERT_EQ(log.size(), 1u);
    // The pauses must not alter the body, so the logged bytes equal the sent ones.
    EXPECT_EQ(logBytes(log[0]["body"]), body);
    EXPECT_EQ(firmver(), "3.0.3.0");

    const auto refused = client.post(
        "/admin/state", R"({"settings": {"upload_accept_delay_ms": -1}})", client.adminHeaders());
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400);
}

} // namespace
