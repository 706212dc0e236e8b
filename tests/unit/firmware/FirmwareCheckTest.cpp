/*
 * Tests runFirmwareCheck end to end against a scripted server that holds files by path. The check
 * fetches the update list and picks the line for the configured model. It compares that version
 * with the current one and, when it is newer, fetches the image and leaves it as a .trx file.
 * CheckRecordingHost records the log lines, the key passed to checkEnded and each newer firmware
 * reported.
 */
#include "firmware/FirmwareCheck.h"

#include "ScratchFolder.h"
#include "platform/http/ScriptedHttp.h"

#include <gtest/gtest.h>

#include <map>

using namespace firmware;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::ScriptedHttp;

namespace {

// The image path is model, "_", the list's version and ".zip", which is why the list line below
// must read "FW3-0-1-0".
const std::string kInfo = "/pub/Norvane/LiveUpdate/Release/Wireless/wlan_update_v2.zip";
const std::string kImage = "/pub/Norvane/wireless/NorvaneWRT/QX-410ZKP_3-0-1-0.zip";

// closing() is always false, so a check here is never stopped early.
class CheckRecordingHost : public CheckHost {
  public:
    bool closing() const override { return false; }
    void log(const std::string& line) override { lines.push_back(line); }
    void checkEnded(const std::string& key) override { ended.push_back(key); }
    void newerFirmwareFound(const std::string& model, const std::string& version) override {
        found.push_back(model + " " + version);
    }

    std::vector<std::string> lines, ended, found;
};

// A download server with files by path; HEAD gives the length, GET honours "bytes=N-M".
class Server {
  public:
    explicit Server(ScriptedHttp& http) {
        http.setHandler([this](const HttpRequest& r) { return answer(r); });
    }
    std::map<std::string, std::string> files;

  private:
    HttpResponse answer(const HttpRequest& request) const {
        const std::string path = request.url.substr(request.url.find('/', 7));
        const auto file = files.find(path);
        if (file == files.end()) return ScriptedHttp::status(404, "Not Found");
        HttpResponse r = ScriptedHttp::status(200, "OK");
        r.header = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(file->second.size()) +
                   "\r\n\r\n";
        if (request.method == "GET") r.body = file->second;
        return r;
    }
};

class FirmwareCheckTest : public ::testing::Test {
  protected:
    // Server installs its handler on http, so http must be constructed first; the member order
    // below keeps that.
    FirmwareCheckTest() : server(http) {
        setup.server = "files.test:8080";
        setup.localFolder = folder.path();
        setup.model = "QX-410ZKP";
        setup.currentVersion = "3.0.0.9";
    }
    // Every call makes a new client factory from the same ScriptedHttp, so requests accumulate
    // across calls in one test.
    CheckResult check() { return runFirmwareCheck(setup, http.factory(), host); }
    std::vector<std::string> urls() const {
        std::vector<std::string> out;
        for (const auto& r : http.requests())
            out.push_back(r.method + " " + r.url);
        return out;
    }

    ScriptedHttp http;
    Server server;
    ScratchFolder folder;
    CheckSetup setup;
    CheckRecordingHost host;
};

} // namespace

// List lines read model#FWversion#UT...; 3-0-1-0 is newer than 3.0.0.9. A successful check ends
// with the empty key, and the list is left behind as a .txt file.
TEST_F(FirmwareCheckTest, NewerFirmwareIsFetchedAndRenamed) {
    const unsigned char version[4] = {3, 0, 1, 0};
    const std::string image = firmwareImage("QX-410ZKP", version, 5000);
    server.files[kInfo] = "QX-410ZKP#FW3-0-1-0#UT1-0-0-6\r\n";
    server.files[kImage] = image;
    const CheckResult result = check();
    ASSERT_TRUE(result.imageReady);
    EXPECT_EQ(result.imagePath, folder.file("QX-410ZKP_3-0-1-0.trx"));
    EXPECT_EQ(folder.read("QX-410ZKP_3-0-1-0.trx"), image);
    EXPECT_FALSE(folder.exists("QX-410ZKP_3-0-1-0.zip"));
    EXPECT_TRUE(folder.exists("wlan_update_v2.txt"));
    EXPECT_EQ(host.found, (std::vector<std::string>{"QX-410ZKP 3-0-1-0"}));
    EXPECT_EQ(host.ended, (std::vector<std::string>{""}));
    EXPECT_EQ(urls(), (std::vector<std::string>{"HEAD http://files.test:8080" + kInfo,
                                                "GET http://files.test:8080" + kInfo,
                                                "HEAD http://files.test:8080" + kImage,
                                                "GET http://files.test:8080" + kImage}));
}

// Each way the check can end without an image reports exactly one key. After all cases, no request
// URL may contain "..", so the hostile version never reached a path.
TEST_F(FirmwareCheckTest, EveryEndStopsTheAnimationWithItsText) {
    struct Case {
        const char* name;
        std::optional<std::string> info;
        bool image;
        const char* key;
    };
    const Case cases[] = {
        {"no server file", std::nullopt, false, "Check_Msg3"},
        {"no line for the model", "QX-999#FW9-0-0-0#UT1\r\n", false, "Check_Msg3"},
        {"malformed version", "QX-410ZKP#FW3-0-1#UT1\r\n", false, "Check_Msg3"},
        {"version that would leave the folder", "QX-410ZKP#FW../../../x#UT1\r\n", false,
         "Check_Msg3"},
        {"current version", "QX-410ZKP#FW3-0-0-9#UT1\r\n", false, "Check_Msg4"},
        {"newer but no image", "QX-410ZKP#FW3-0-1-0#UT1\r\n", false, "Check_Error2"},
    };
    for (const Case& c : cases) {
        server.files.clear();
        if (c.info) server.files[kInfo] = *c.info;
        host.ended.clear();
        const CheckResult result = check();
        EXPECT_FALSE(result.imageReady) << c.name;
        EXPECT_EQ(host.ended, (std::vector<std::string>{c.key})) << c.name;
    }
    for (const auto& request : http.requests())
        EXPECT_EQ(request.url.find(".."), std::string::npos) << request.url;
}

// With kTestFolder as both folders, each server path is that folder followed directly by the file
// name.
TEST_F(FirmwareCheckTest, TestFolderServesBoth) {
    setup.infoFolder = kTestFolder;
    setup.firmwareFolder = kTestFolder;
    server.files[std::string(kTestFolder) + "wlan_update_v2.zip"] = "QX-410ZKP#FW3-0-1-1#UT1\r\n";
    server.files[std::string(kTestFolder) + "QX-410ZKP_3-0-1-1.zip"] = "image";
    EXPECT_TRUE(check().imageReady);
    EXPECT_EQ(folder.read("QX-410ZKP_3-0-1-1.trx"), "image");
}
