/*
 * Tests uploadFirmware, which checks a local image's header and then posts it to the router's
 * upgrade.cgi as a multipart body, reporting through UploadHost. UploadRecordingHost turns each
 * notice into an event string and keeps the plan and the progress pairs. It can also ask to close
 * once a set number of bytes has gone out. The tests cover refusal before any request, the exact
 * body and progress, how failures are reported, and when a dropped connection still counts as
 * delivered.
 */
#include "firmware/FirmwareUpload.h"

#include "ScratchFolder.h"
#include "platform/http/ScriptedHttp.h"

#include <gtest/gtest.h>

using namespace firmware;
using platform::ScriptedHttp;

namespace {

class UploadRecordingHost : public UploadHost {
  public:
    // Zero closeAfterBytes means never close; otherwise closing starts once the progress reported
    // reaches it.
    bool closing() const override { return closeAfterBytes && sent >= closeAfterBytes; }
    void log(const std::string& line) override { lines.push_back(line); }
    void imageRefused(const std::string& key) override { events.push_back("refused " + key); }
    void uploadStarting(const UploadPlan& p) override {
        plan = p;
        events.push_back("starting");
    }
    void uploadProgress(uint64_t done, uint64_t total) override {
        // Repeated reports of the same count are dropped, so the test can require strictly rising
        // progress.
        if (progress.empty() || progress.back().first != done) progress.emplace_back(done, total);
        sent = done;
    }
    void uploadFailed(const std::string& error) override { events.push_back("failed " + error); }
    void uploadDelivered(const std::string& answer) override {
        events.push_back("delivered " + answer);
    }

    uint64_t closeAfterBytes = 0;
    uint64_t sent = 0;
    UploadPlan plan;
    std::vector<std::string> lines, events;
    std::vector<std::pair<uint64_t, uint64_t>> progress;
};

class FirmwareUploadTest : public ::testing::Test {
  protected:
    FirmwareUploadTest() {
        setup.routerHost = "192.168.8.1";
        setup.model = "QX-410ZKP";
        setup.firmwareLabel = "3.0.0.9";
        setup.boundary = "BoundaryX";
    }
    bool upload(const std::string& name) {
        return uploadFirmware(setup, folder.file(name), http.factory(), host);
    }

    ScriptedHttp http;
    ScratchFolder folder;
    UploadSetup setup;
    UploadRecordingHost host;
};

const unsigned char kVersion[4] = {3, 0, 1, 0};

} // namespace

// The header is 60 bytes, so 59 is one short. The "QX-410ZKQ" model differs in its last character.
// Each bad file, a missing file and an empty path give the same single refusal, and no request is
// sent at all.
TEST_F(FirmwareUploadTest, BadFilesAreRefusedBeforeAnythingElse) {
    std::string wrongMagic = firmwareImage("QX-410ZKP", kVersion, 4096);
    wrongMagic[0] = 'X';
    folder.write("short.trx", firmwareImage("QX-410ZKP", kVersion, 60).substr(0, 59));
    folder.write("magic.trx", wrongMagic);
    folder.write("model.trx", firmwareImage("QX-410ZKQ", kVersion, 4096));
    folder.write("empty.trx", "");
    for (const char* name : {"short.trx", "magic.trx", "model.trx", "empty.trx", "missing.trx"}) {
        host.events.clear();
        EXPECT_FALSE(upload(name)) << name;
        EXPECT_EQ(host.events, (std::vector<std::string>{"refused Mesg_UpgradeFW3"})) << name;
    }
    host.events.clear();
    EXPECT_FALSE(uploadFirmware(setup, "", http.factory(), host));
    EXPECT_EQ(host.events, (std::vector<std::string>{"refused Mesg_UpgradeFW3"}));
    EXPECT_EQ(http.requestCount(), 0u);
}

TEST_F(FirmwareUploadTest, StreamsTheMultipartBodyWithProgress) {
    // 300 KiB plus 17 bytes makes the body go out in several pieces, giving at least four progress
    // reports.
    const std::string image = firmwareImage("QX-410ZKP", kVersion, 300 * 1024 + 17);
    folder.write("QX-410ZKP_3-0-1-0.trx", image);
    http.queueOk("upgrade=ok\n");
    EXPECT_TRUE(upload("QX-410ZKP_3-0-1-0.trx"));

    ASSERT_EQ(http.requestCount(), 1u);
    const auto request = http.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, "http://192.168.8.1/upgrade.cgi");
    EXPECT_EQ(request.connectTimeoutMs, 20000u);
    EXPECT_EQ(request.readTimeoutMs, 20000u);
    EXPECT_EQ(request.headers, (decltype(request.headers){
                                   {"Content-Type", "multipart/form-data; boundary=BoundaryX"}}));
    // Field order: the four form fields, then the file part named after the image, then the
    // closing boundary.
    const std::string expected =
        "--BoundaryX\r\nContent-Disposition: form-data; name=\"action_mode\"\r\n\r\napply\r\n"
        "--BoundaryX\r\nContent-Disposition: form-data; name=\"action_script\"\r\n\r\n"
        "start_webs_upgrade\r\n"
        "--BoundaryX\r\nContent-Disposition: form-data; name=\"f_firmver\"\r\n\r\n3.0.0.9\r\n"
        "--BoundaryX\r\nContent-Disposition: form-data; name=\"firmver_table\"\r\n\r\n3.0.0.9\r\n"
        "--BoundaryX\r\nContent-Disposition: form-data; name=\"file\"; "
        "filename=\"QX-410ZKP_3-0-1-0.trx\"\r\nContent-Type: multipart/form-data\r\n\r\n" +
        image + "\r\n--BoundaryX--\r\n";
    EXPECT_EQ(request.body, expected);

    EXPECT_EQ(host.events, (std::vector<std::string>{"starting", "delivered upgrade=ok\n"}));
    EXPECT_EQ(host.plan.imageVersion, "3.0.1.0");
    EXPECT_EQ(host.plan.bodySize, expected.size());
    // The image is under one mebibyte, so the upload budget stays at its three-minute floor,
    // reported as 1800.
    EXPECT_EQ(host.plan.tickMs, 1800u);
    // Progress moves with the pieces sent, up to the whole body.
    ASSERT_GE(host.progress.size(), 4u);
    EXPECT_EQ(host.progress.front().first, 0u);
    EXPECT_EQ(host.progress.back().first, expected.size());
    for (size_t i = 1; i < host.progress.size(); ++i) {
        EXPECT_GT(host.progress[i].first, host.progress[i - 1].first);
        EXPECT_EQ(host.progress[i].second, expected.size());
    }
    EXPECT_EQ(host.lines.front(), "Upgrade FW : http://192.168.8.1/upgrade.cgi");
}

// The transport failure and both HTTP error statuses come back as "failed" plus the error text or
// status line. The log line repeats that text, so substr(7) strips "failed ".
TEST_F(FirmwareUploadTest, AFailedUploadIsReportedAtOnce) {
    folder.write("fw.trx", firmwareImage("QX-410ZKP", kVersion, 1000));
    struct Case {
        platform::HttpResponse reply;
        const char* event;
    };
    platform::HttpResponse refused;
    refused.failure = platform::HttpFailure::Transport;
    refused.errorText = "Socket Error # 10061 Connection refused.";
    const Case cases[] = {
        {refused, "failed Socket Error # 10061 Connection refused."},
        {ScriptedHttp::status(400, "Bad Request", "refused: bad image"),
         "failed HTTP/1.0 400 Bad Request"},
        {ScriptedHttp::status(500, "Internal Server Error"),
         "failed HTTP/1.0 500 Internal Server Error"},
    };
    for (const Case& c : cases) {
        host.events.clear();
        host.lines.clear();
        http.queue(c.reply);
        EXPECT_FALSE(upload("fw.trx"));
        EXPECT_EQ(host.events, (std::vector<std::string>{"starting", c.event}));
        EXPECT_EQ(host.lines.back(), "TarnsferFW fail::" + std::string(c.event).substr(7));
    }
}

// Once the whole image went out, a router that drops the connection or says nothing while it
// writes the image has not failed: the progress notice follows it.
TEST_F(FirmwareUploadTest, AfterTheWholeImageWentOutOnlyTheRouterTellsTheOutcome) {
    // The same drop that counts as a failure before the body is out counts as delivered here, with
    // the error text as the answer.
    folder.write("fw.trx", firmwareImage("QX-410ZKP", kVersion, 300 * 1024));
    for (const char* ending : {"Connection Closed Gracefully.", "Read timed out."}) {
        host.events.clear();
        http.setHandler([ending](const platform::HttpRequest&) {
            platform::HttpResponse dropped;
            dropped.failure = platform::HttpFailure::Transport;
            dropped.errorText = ending;
            return dropped;
        });
        EXPECT_TRUE(upload("fw.trx"));
        EXPECT_EQ(host.events,
                  (std::vector<std::string>{"starting", "delivered " + std::string(ending)}));
        EXPECT_EQ(host.progress.back().first, host.plan.bodySize);
    }
}

// Closing is asked for after 100 KiB of a 512 KiB image. The upload ends with "failed stopped",
// having sent less than the image.
TEST_F(FirmwareUploadTest, ClosingStopsTheBodyMidway) {
    folder.write("fw.trx", firmwareImage("QX-410ZKP", kVersion, 512 * 1024));
    host.closeAfterBytes = 100 * 1024;
    EXPECT_FALSE(upload("fw.trx"));
    EXPECT_EQ(host.events, (std::vector<std::string>{"starting", "failed stopped"}));
    EXPECT_LT(host.sent, 512u * 1024);
}
