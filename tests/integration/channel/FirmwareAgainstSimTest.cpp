// The firmware engine over real HTTP (the libcurl client) against routersim's download server
// and its /upgrade.cgi.
#include "SimAdmin.h"
#include "firmware/FirmwareCheck.h"
#include "firmware/FirmwareUpload.h"
#include "platform/http/SystemHttp.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The info file the engine asks the download server for first; the faults in these tests are aimed
// at this path.
const std::string kInfo = "/pub/Norvane/LiveUpdate/Release/Wireless/wlan_update_v2.zip";

// One host serves both the check engine and the upload engine. Every closing report is appended to
// ended: check ended, image refused, upload failed and upload delivered. A test can therefore
// assert which outcome came and that only one did. closing() returning false keeps the engines
// from stopping early.
class FirmwareHost : public firmware::CheckHost, public firmware::UploadHost {
  public:
    bool closing() const override { return false; }
    void log(const std::string&) override {}
    void checkEnded(const std::string& key) override { ended.push_back(key); }
    void newerFirmwareFound(const std::string&, const std::string&) override {}
    void imageRefused(const std::string& key) override { ended.push_back(key); }
    void uploadStarting(const firmware::UploadPlan&) override {}
    void uploadProgress(uint64_t sent, uint64_t total) override {
        progress.emplace_back(sent, total);
    }
    void uploadFailed(const std::string& error) override { ended.push_back("failed " + error); }
    void uploadDelivered(const std::string& answer) override { ended.push_back(answer); }

    std::vector<std::string> ended;
    std::vector<std::pair<uint64_t, uint64_t>> progress;
};

class FirmwareAgainstSimTest : public ::testing::Test {
  protected:
    // sim is declared before admin and folder, so it is already running when admin connects and
    // when its port goes into setup.server. Reordering these members would break that. The process
    // id in the folder name keeps parallel runs of the test binary apart, and the destructor
    // removes the folder.
    FirmwareAgainstSimTest()
        : admin(sim), folder(::testing::TempDir() + "firmware-sim-" + std::to_string(getpid())) {
        std::filesystem::create_directories(folder);
        setup.server = "127.0.0.1:" + std::to_string(sim.port());
        setup.localFolder = folder;
        setup.model = "QX-410ZKP";
        setup.currentVersion = "3.0.0.9";
    }
    ~FirmwareAgainstSimTest() override { std::filesystem::remove_all(folder); }

    firmware::CheckResult check() {
        return firmware::runFirmwareCheck(setup, platform::systemHttpClients(), host);
    }
    // "METHOD target status" of the download server's requests.
    std::vector<std::string> downloads() {
        std::vector<std::string> out;
        // rfind at position 0 is a prefix test, so only requests for paths under /pub/ are kept,
        // in the order the simulator logged them.
        for (const auto& r : admin.requests())
            if (r["target"].get<std::string>().rfind("/pub/", 0) == 0)
                out.push_back(r["method"].get<std::string>() + " " +
                              r["target"].get<std::string>() + " " +
                              std::to_string(r["status"].get<int>()));
        return out;
    }

    RouterSimProcess sim;
    SimAdmin admin;
    std::string folder;
    firmware::CheckSetup setup;
    FirmwareHost host;
};

TEST_F(FirmwareAgainstSimTest, RedirectIsFollowedToTheFileItNames) {
    const std::string mirror = "/pub/Norvane/LiveUpdate/Release/Wireless_SQ/wlan_update_v2.zip";
    // With count 1, only the first request for the info path is redirected, so the engine's next
    // request goes to the mirror and is served normally.
    admin.fault({{"kind", "redirect"}, {"path", kInfo}, {"location", mirror}, {"count", 1}});
    const firmware::CheckResult result = check();
    ASSERT_TRUE(result.imageReady);
    // The image lands in the local folder, under a name built from the model and a version written
    // with dashes.
    EXPECT_EQ(result.imagePath, folder + "/QX-410ZKP_3-0-1-1.trx");
    EXPECT_EQ(host.ended, (std::vector<std::string>{""}));
    const auto requests = downloads();
    // The log may hold more requests after the first GET, so only the first three are checked:
    // HEAD 302, then HEAD and GET on the mirror.
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests[0], "HEAD " + kInfo + " 302");
    EXPECT_EQ(requests[1], "HEAD " + mirror + " 200");
    EXPECT_EQ(requests[2], "GET " + mirror + " 200");
}

TEST_F(FirmwareAgainstSimTest, EmptyAnswersCountAsFailedAttemptsAndTheCheckEnds) {
    // Without a count, the fault answers every request for the info path with 204. The expected
    // log is four HEADs, each answered 204, and no GET.
    admin.fault({{"kind", "no_content"}, {"path", kInfo}});
    EXPECT_FALSE(check().imageReady);
    EXPECT_EQ(host.ended, (std::vector<std::string>{"Check_Msg3"}));
    EXPECT_EQ(downloads(), std::vector<std::string>(4, "HEAD " + kInfo + " 204"));
}

TEST_F(FirmwareAgainstSimTest, SlowAcceptShowsInTheProgressAndTheUploadArrivesWhole) {
    // Delaying the simulator's accept spreads the upload over many progress reports; more than 8
    // are required below.
    admin.setState({{"settings", {{"upload_accept_delay_ms", 5}}}});
    std::string image = "RTLK" + std::string(32, 'x') + "QX-410ZKP" + std::string(11, 'y');
    image += std::string({3, 0, 2, 0});
    image.resize(2 << 20, 'z');
    const std::string path = folder + "/big.trx";
    std::ofstream(path, std::ios::binary) << image;

    firmware::UploadSetup upload;
    upload.routerHost = "127.0.0.1:" + std::to_string(sim.port());
    upload.model = "QX-410ZKP";
    upload.firmwareLabel = "3.0.0.9";
    EXPECT_TRUE(firmware::uploadFirmware(upload, path, platform::systemHttpClients(), host));
    EXPECT_EQ(host.ended, (std::vector<std::string>{"upgrade=ok\nfirmver=3.0.2.0\n"}));
    ASSERT_GT(host.progress.size(), 8u);
    // The last report must cover the whole total. The single logged request's body, turned back
    // into bytes, must be exactly that many bytes.
    EXPECT_EQ(host.progress.back().first, host.progress.back().second);
    const auto log = admin.requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(SimAdmin::bytes(log[0]["body"]).size(), host.progress.back().second);
}

} // namespace
