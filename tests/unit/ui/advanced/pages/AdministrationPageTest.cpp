/*
 * Drives the Administration page of the advanced settings window against two scripted HTTP
 * servers, one playing the router's command interface and one the firmware download server, with a
 * scratch folder for images and a fake host that records what the page asks of the utility. Each
 * test clicks a control or calls a handler, then advances the fixture's clock or calls settle, so
 * that timers, worker threads and the work they post back have all run before the expectations.
 * The scripted answers read shared state (statePolls, serverFiles, uploadAnswer) that each test
 * sets before it acts.
 */
#include "ui/advanced/pages/AdministrationPage.h"

#include "ChannelFixture.h"
#include "ScratchFolder.h"
#include "advanced/pages/FakeAdministrationPageHost.h"
#include "kit/EventLoop.h"
#include "kit/TestInput.h"
#include "texts/EnglishTexts.h"
#include "ui/notices/Mesg2.h"
#include "ui/texts/ControlTexts.h"
#include "ui/texts/FormTexts.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

using namespace ui;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::ScriptedHttp;

// Paths as fileAnswer compares them, with scheme and host cut off; tests key serverFiles by these
// exact strings.
const std::string kInfoPath = "/pub/Norvane/LiveUpdate/Release/Wireless/wlan_update_v2.zip";
const std::string kImagePath = "/pub/Norvane/wireless/NorvaneWRT/QX-410ZKP_3-0-1-0.zip";
// The four version parts written into generated images; the downloaded file is named after them
// with dashes, and imageVersion reports them joined by dots.
const unsigned char kImageVersion[4] = {3, 0, 1, 0};

class AdministrationPageTest : public ChannelTest {
  protected:
    // Both handlers are set before the window is shown, so any request made while showing is
    // answered by the script; settle lets that work finish and clearRequests drops it, leaving
    // each test to count only its own requests.
    AdministrationPageTest() {
        host.tempFolder = folder.path();
        http.setHandler([this](const HttpRequest& r) { return routerAnswer(r); });
        files.setHandler([this](const HttpRequest& r) { return fileAnswer(r); });
        // Clicks reach a shown window only.
        form.show();
        settle();
        http.clearRequests();
    }

    // Runs the workers to their end and the work they handed to the UI thread.
    void settle() {
        kit::waitForWorkers();
        kit::processMessages();
    }

    // Names a router request by its action_mode value, 12 being the length of "action_mode=": a
    // URL ending "?action_mode=get_state&x=1" gives "get_state". With no '&' after it, the length
    // wraps around and substr takes the rest of the URL. A URL without the parameter is named by
    // its last segment with its slash, as "/upgrade.cgi".
    static std::string action(const HttpRequest& request) {
        const size_t at = request.url.find("action_mode=");
        if (at == std::string::npos) return request.url.substr(request.url.rfind('/'));
        return request.url.substr(at + 12, request.url.find('&', at) - at - 12);
    }
    // Router actions in the order the scripted server received them, so tests can compare whole
    // sequences.
    std::vector<std::string> routerActions() const {
        std::vector<std::string> out;
        for (const HttpRequest& request : http.requests())
            out.push_back(action(request));
        return out;
    }

    HttpResponse routerAnswer(const HttpRequest& request) {
        const std::string what = action(request);
        if (what == "get_version")
            return ScriptedHttp::ok("firmver=3.0.0.9 utilityver=1 compatiblever=1");
        if (what == "set_op_mode") return ScriptedHttp::ok("");
        if (what == "get_state") {
            // An empty script answers every poll as busy.
            if (statePolls.empty()) return ScriptedHttp::status(503, "Busy");
            const int bridge = statePolls.front();
            // The front is removed only while more values follow, so the last one answers every
            // later poll: {-1, 0, 1} gives an error, then 0, then 1 for good.
            if (statePolls.size() > 1) statePolls.erase(statePolls.begin());
            // A -1 stands for a poll whose result could not be read, given as a transport failure
            // rather than an HTTP status.
            if (bridge < 0) {
                HttpResponse unread;
                unread.failure = platform::HttpFailure::ResultUnread;
                return unread;
            }
            return ScriptedHttp::ok("wlc_ssid=Home wlc_state=2 wlc_sbstate=0 "
                                    "wlc_bssid=00:11:22:33:44:55 wwan_state=0 wan_state=1 "
                                    "sw_bridge=" +
                                    std::to_string(bridge) + " sw_mode=0");
        }
        // Every upload gets the same answer, which tests replace to make the router refuse.
        if (what == "/upgrade.cgi") return uploadAnswer;
        return ScriptedHttp::status(404, "Not Found");
    }

    // The download server: HEAD gives the length, GET the file.
    HttpResponse fileAnswer(const HttpRequest& request) const {
        const std::string path = request.url.substr(request.url.find('/', 7));
        const auto file = serverFiles.find(path);
        if (file == serverFiles.end()) return ScriptedHttp::status(404, "Not Found");
        HttpResponse response = ScriptedHttp::status(200, "OK");
        // The header carries the file's length so a HEAD request learns the size without any body.
        response.header =
            "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(file->second.size()) +
            "\r\n\r\n";
        if (request.method == "GET") response.body = file->second;
        return response;
    }

    // The version the router reported, as the full refresh leaves it.
    void knowVersion() {
        // The read runs on a worker; settle lets it set the version label, and clearing the
        // requests keeps this get_version out of the test's own counts.
        page.refreshVersion();
        settle();
        http.clearRequests();
    }

    // Writes a generated image for the page's model and version into the scratch folder, with the
    // size in bytes passed on to firmwareImage.
    void writeImage(const std::string& name, size_t size) {
        folder.write(name, firmwareImage("QX-410ZKP", kImageVersion, size));
    }

    ScratchFolder folder;
    // A second scripted server for downloads only; the host hands its factory out through
    // downloadClients, so router and file requests are counted apart.
    ScriptedHttp files;
    // Files the download server holds, keyed by path; a missing key answers 404.
    std::map<std::string, std::string> serverFiles;
    // sw_bridge of each get_state answer in turn, the last repeated; -1 answers with an error.
    std::vector<int> statePolls;
    HttpResponse uploadAnswer = ScriptedHttp::ok("<html>upgrading</html>");
    // Declared after files, and using the base fixture's http, because its constructor takes a
    // factory from each.
    FakeAdministrationPageHost host{http.factory(), "router.test", files.factory()};
    AdvancedFlags flags;
    MessageCatalogue catalogue;
    kit::Form form{"TFormAdvanced"};
    kit::PageControl pages{form, "PageControlAdvanced"};
    kit::TabSheet sheet{form, "TabSheetAdministration", pages};
    // Built last because it binds to the tab sheet, the catalogue, the host and the flags declared
    // above it.
    AdministrationPage page{sheet, channel, catalogue, host, flags};
};

TEST_F(AdministrationPageTest, FirmwareAndResetControlsNeedTheRouterOnUsb) {
    bindEnglish(form);
    for (const bool usb : {true, false}) {
        page.windowShown(!usb); // the opposite first: every control must change
        page.windowShown(usb);
        for (kit::Control* button : std::initializer_list<kit::Control*>{
                 &page.btnUpload, &page.btnCheck, &page.btnBrowse, &page.btnResettodefault})
            EXPECT_EQ(button->enabled(), usb) << button->name() << " usb " << usb;
        EXPECT_EQ(page.LabLink.visible(), usb);
        EXPECT_EQ(page.LabCheckFirmwareMsg.visible(), usb);
        EXPECT_EQ(page.LabUpgradeFirmwareMsg.visible(), !usb);
        EXPECT_EQ(page.LabResettodefaultMsg.visible(), !usb);
    }
    // Shown again and again, the links name their address once.
    EXPECT_EQ(page.LabLink.caption(), "Please visit the Norvane support site (www.norvane.com) to "
                                      "get the latest firmware.");
    EXPECT_EQ(page.LabUpgradeFirmwareMsg.caption(),
              "To upgrade the firmware, connect QX-410ZKP to your computer's USB port or go to "
              "http://qx410zkp.router/");
}

TEST_F(AdministrationPageTest, EveryAdministrationTextReachesADeclaredControl) {
    ControlTexts texts;
    // bindFormTexts returns the text targets it found no control for; none of them may name a
    // control of this page.
    const std::vector<TextTarget> unresolved = bindFormTexts(texts, form);
    for (const char* name :
         {"LabFWVersion", "LabNewFWFile", "btnBrowse", "btnUpload", "btnCheck", "LabLink",
          "LabUpgradeFirmwareMsg", "LabResettodefault", "btnResettodefault", "LabResettodefaultMsg",
          "LabOperationMode", "LabMode", "RBModeBridge", "RBModeRouter"})
        EXPECT_TRUE(std::none_of(unresolved.begin(), unresolved.end(), [&](const TextTarget& t) {
            return t.control == name;
        })) << name;
    // The test-folder button stays hidden until revealCheckTest shows it.
    EXPECT_FALSE(page.btnCheckTest.visible());
    page.revealCheckTest();
    EXPECT_TRUE(page.btnCheckTest.visible());
}

TEST_F(AdministrationPageTest, TheVersionIsReadOnShowOnlyWhenTheFullRefreshDidNotReadIt) {
    // While a full refresh runs, showing the tab leaves the version to it and sends nothing.
    flags.fullRefreshRunning = true;
    page.TabSheetAdministrationShow();
    settle();
    EXPECT_EQ(http.requestCount(), 0u);

    flags.fullRefreshRunning = false;
    // A stale check message, to see that a show which reads the version also clears it.
    page.LabCheckFirmwareMsg.setCaption("No available updates");
    page.TabSheetAdministrationShow();
    settle();
    EXPECT_EQ(routerActions(), std::vector<std::string>{"get_version"});
    EXPECT_EQ(page.LabFWVersionValue.caption(), "3.0.0.9");
    EXPECT_EQ(page.LabCheckFirmwareMsg.caption(), "");
    EXPECT_EQ(kit::busyCount(), 0);

    // Once the full refresh has read the version, showing the tab does not read it again.
    knowVersion();
    page.TabSheetAdministrationShow();
    settle();
    EXPECT_EQ(http.requestCount(), 0u);
    // Closing forgets it: the next show reads it again.
    page.windowClosed();
    page.TabSheetAdministrationShow();
    settle();
    EXPECT_EQ(http.requestCount(), 1u);
}

TEST_F(AdministrationPageTest, AFailedVersionReadEmptiesTheLabel) {
    // Every request fails with 500, so the read yields no version.
    http.setHandler([](const HttpRequest&) { return ScriptedHttp::status(500, "Error"); });
    // A version from before, which the failed read must not leave standing.
    page.LabFWVersionValue.setCaption("3.0.0.1");
    page.refreshVersion();
    settle();
    EXPECT_EQ(page.LabFWVersionValue.caption(), "");
}

TEST_F(AdministrationPageTest, FillingTheModeSendsNothingAndShowsItsText) {
    // 1 checks the bridge button and 0 the router button, each with its own explanation; filling
    // them must not act as a click that sends set_op_mode.
    page.takeOperationMode(1);
    EXPECT_TRUE(page.RBModeBridge.checked());
    EXPECT_TRUE(page.ethernetAdapterMode());
    EXPECT_EQ(page.LabOperationModeMsg.caption(), catalogue.text(Msg::LabOperationModeMsgBridge));
    page.takeOperationMode(0); // a second refresh of an open page
    EXPECT_TRUE(page.RBModeRouter.checked());
    EXPECT_EQ(page.LabOperationModeMsg.caption(), catalogue.text(Msg::LabOperationModeMsgRouter));
    EXPECT_EQ(http.requestCount(), 0u);
    EXPECT_TRUE(host.events.empty());
    EXPECT_TRUE(host.windowEvents.empty());
}

TEST_F(AdministrationPageTest, AModeChangeIsSavedWhenAPollShowsIt) {
    page.takeOperationMode(0);
    // The router restarts its network: no answer, then the old mode, then the new one.
    statePolls = {-1, 0, 1};
    // The click sends set_op_mode with sw_bridge=1, hides the MAC tab and shows the progress
    // notice before any poll is made.
    kit::testing::click(page.RBModeBridge);
    // Runs the work the click queued with zero delay.
    time.advance(0);
    EXPECT_EQ(routerActions(), std::vector<std::string>{"set_op_mode"});
    EXPECT_NE(lastUrl().find("sw_bridge=1"), std::string::npos);
    EXPECT_EQ(host.windowEvents, std::vector<std::string>{"hide MAC tab"});
    EXPECT_EQ(host.events, std::vector<std::string>{"progress"});

    // The expectations fit one poll every 5 s: by 10 s two have answered (the error, then the old
    // mode) and nothing is reported; the third, at 15 s, sees bridge mode and succeeds.
    time.advance(10000);
    EXPECT_TRUE(host.messages.empty());
    time.advance(5000);
    EXPECT_EQ(routerActions(),
              (std::vector<std::string>{"set_op_mode", "get_state", "get_state", "get_state"}));
    EXPECT_EQ(host.messages, std::vector<std::string>{"Mesg2_Success1"});
    EXPECT_EQ(host.events, (std::vector<std::string>{"progress", "progress closed"}));
    // Success also tells the survey window the new mode, and the poll timer stops.
    EXPECT_TRUE(host.called("survey mode 1"));
    EXPECT_TRUE(host.called("log RBModeBridgeClick"));
    EXPECT_FALSE(page.modeChangePollTimer.enabled());
    EXPECT_TRUE(page.ethernetAdapterMode());
}

TEST_F(AdministrationPageTest, AModeNeverConfirmedGivesUpAtTheFourteenthTick) {
    struct Case {
        const char* what;
        std::vector<int> polls;
    };
    // Both scripts keep failing: -1 repeats as an unreadable answer, 0 repeats the old mode.
    const Case cases[] = {{"no answer", {-1}}, {"the old mode", {0}}};
    for (const Case& c : cases) {
        page.takeOperationMode(0);
        statePolls = c.polls;
        http.clearRequests();
        host.events.clear();
        kit::testing::click(page.RBModeBridge);
        time.advance(0);
        // Thirteen 5 s ticks: still polling, nothing shown yet.
        time.advance(65000);
        EXPECT_TRUE(host.messages.empty()) << c.what;
        EXPECT_TRUE(page.modeChangePollTimer.enabled()) << c.what;
        // The fourteenth tick reports failure as an error and closes the progress notice.
        time.advance(5000);
        EXPECT_EQ(host.messages, std::vector<std::string>{"Mesg2_Fail1"}) << c.what;
        EXPECT_EQ(host.kinds, std::vector<int>{kMessageError}) << c.what;
        EXPECT_EQ(host.events, (std::vector<std::string>{"progress", "progress closed"})) << c.what;
        EXPECT_FALSE(page.modeChangePollTimer.enabled()) << c.what;
        EXPECT_FALSE(host.called("survey mode 1")) << c.what;
        // set_op_mode and thirteen polls; the fourteenth tick only gives up.
        EXPECT_EQ(http.requestCount(), 14u) << c.what;
        // Another minute sends nothing more, so the timer really stopped.
        time.advance(60000);
        EXPECT_EQ(http.requestCount(), 14u) << c.what;
        // Cleared for the next case; the events were cleared before its click.
        host.messages.clear();
        host.kinds.clear();
    }
}

TEST_F(AdministrationPageTest, ResetRunsTheTrayHandlerAndClosesTheWindow) {
    // The reset reaches the host, and the window closes, only once the queued work runs.
    kit::testing::click(page.btnResettodefault);
    time.advance(0);
    EXPECT_TRUE(host.called("reset"));
    EXPECT_EQ(host.windowEvents, std::vector<std::string>{"close"});
}

TEST_F(AdministrationPageTest, LinksOpenTheSupportPageAndTheRoutersOwnPage) {
    page.LabLink.mouseMove();
    EXPECT_TRUE(page.LabLink.bold());
    page.LabLink.mouseLeave();
    EXPECT_FALSE(page.LabLink.bold());
    kit::testing::click(page.LabLink);
    kit::testing::click(page.LabUpgradeFirmwareMsg);
    // Two zero-delay advances run the work both clicks queued, and the opens come in click order.
    time.advance(0);
    time.advance(0);
    EXPECT_EQ(host.calls(),
              (std::vector<std::string>{
                  "open https://www.norvane.com/download.aspx?SLanguage=en&m=QX-410ZKP",
                  "open http://qx410zkp.router/"}));
}

TEST_F(AdministrationPageTest, TheCheckAnimationCyclesThroughThreeFrames) {
    // Each call shows the base text followed by the next of "", "." and "..", wrapping back after
    // two dots.
    const std::string text = catalogue.text(Msg::Check_Msg1);
    for (const char* dots : {"", ".", "..", "", "."}) {
        page.advanceCheckingDots();
        EXPECT_EQ(page.LabCheckFirmwareMsg.caption(), text + dots);
    }
}

TEST_F(AdministrationPageTest, ANewerFirmwareIsFetchedOfferedAndUploaded) {
    knowVersion();
    // One line per model: the model, the firmware version after FW and the utility version after
    // UT; 3-0-1-0 is newer than the router's 3.0.0.9.
    serverFiles[kInfoPath] = "QX-410ZKP#FW3-0-1-0#UT1-0-0-1\n";
    // 4 << 20 = 4194304 bytes, the size that gives the progress tick checked below.
    serverFiles[kImagePath] = firmwareImage("QX-410ZKP", kImageVersion, 4 << 20);
    kit::testing::click(page.btnCheck);
    time.advance(0);
    // The check is running on a worker; settle lets it fetch the information file and the image.
    EXPECT_EQ(kit::busyCount(), 1);
    settle();
    EXPECT_EQ(kit::busyCount(), 0);
    EXPECT_FALSE(page.checkingDotsTimer.enabled());
    EXPECT_EQ(page.LabCheckFirmwareMsg.caption(), "");
    // The image is saved in the temporary folder, named by model and dashed version with .trx.
    EXPECT_EQ(page.ansiDownloadFileDestTrx.caption(), folder.file("QX-410ZKP_3-0-1-0.trx"));
    EXPECT_TRUE(host.called("site survey closed"));
    EXPECT_TRUE(host.called("notification timer off"));
    // The question waits for uploadStartTimer, so it has not been asked yet.
    EXPECT_FALSE(host.called("asked to upgrade"));

    time.advance(100); // uploadStartTimer
    settle();
    EXPECT_TRUE(host.called("asked to upgrade"));
    EXPECT_FALSE(page.uploadStartTimer.enabled());
    // The only router request is the upload itself.
    EXPECT_EQ(routerActions(), std::vector<std::string>{"/upgrade.cgi"});
    EXPECT_TRUE(host.called("router restart expected"));
    EXPECT_TRUE(host.called("firmware progress 1800"));
    // The window hides, then closes once the upload has answered.
    EXPECT_EQ(host.windowEvents, (std::vector<std::string>{"hide", "close"}));
    EXPECT_EQ(page.imageVersion(), "3.0.1.0");
    EXPECT_EQ(page.EdtFWMsg.text(), "<html>upgrading</html>");
    EXPECT_EQ(page.pbS.progress(), page.pbS.maxValue());
    EXPECT_FALSE(page.uploadProgressTimer.enabled());
    EXPECT_FALSE(host.called("upload failed"));
}

TEST_F(AdministrationPageTest, DecliningTheNewFirmwareUploadsNothing) {
    knowVersion();
    serverFiles[kInfoPath] = "QX-410ZKP#FW3-0-1-0#UT1-0-0-1\n";
    serverFiles[kImagePath] = firmwareImage("QX-410ZKP", kImageVersion, 4096);
    // The host answers no, so after the timer nothing is uploaded and the window stays.
    host.upgradeAnswer = false;
    kit::testing::click(page.btnCheck);
    time.advance(0);
    settle();
    time.advance(100);
    settle();
    EXPECT_TRUE(host.called("asked to upgrade"));
    EXPECT_EQ(http.requestCount(), 0u);
    EXPECT_TRUE(host.windowEvents.empty());
}

TEST_F(AdministrationPageTest, AnImageGoneBeforeTheAnswerIsNotUploaded) {
    knowVersion();
    serverFiles[kInfoPath] = "QX-410ZKP#FW3-0-1-0#UT1-0-0-1\n";
    serverFiles[kImagePath] = firmwareImage("QX-410ZKP", kImageVersion, 4096);
    // Called directly, the handler runs at once, with no click to queue it.
    page.btnCheckClick();
    settle();
    // The downloaded image is deleted between the download and the timer that asks, and the page
    // must notice before uploading.
    std::remove(page.ansiDownloadFileDestTrx.caption().c_str());
    time.advance(100);
    settle();
    // The missing image is shown as Check_Error2 on the label, not as a message, and nothing is
    // asked.
    EXPECT_EQ(page.LabCheckFirmwareMsg.caption(), catalogue.text(Msg::Check_Error2));
    EXPECT_EQ(http.requestCount(), 0u);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.windowEvents.empty());
}

TEST_F(AdministrationPageTest, EveryCheckWithoutAnImageStopsTheAnimationAndSaysWhy) {
    struct Case {
        const char* what;
        const char* info; // nullptr: the server has no information file
        const char* shown;
    };
    const Case cases[] = {
        {"no server file", nullptr, "Check_Msg3"},
        {"no line for the model", "QX-999#FW9-0-0-0#UT1-0-0-1\n", "Check_Msg3"},
        {"malformed version", "QX-410ZKP#FW3-0-1#UT1-0-0-1\nQX-410ZKP#FW3-0-x-1\n", "Check_Msg3"},
        {"a path in the version", "QX-410ZKP#FW3-0-1-../../x#UT1\n", "Check_Msg3"},
        {"latest already", "QX-410ZKP#FW3-0-0-9#UT1-0-0-1\n", "Check_Msg4"},
        {"newer image missing", "QX-410ZKP#FW3-0-1-0#UT1-0-0-1\n", "Check_Error2"},
    };
    // Every case compares against the version this read leaves, 3.0.0.9.
    knowVersion();
    for (const Case& c : cases) {
        // Emptied for each case; in the last one the image is absent, so its download answers 404.
        serverFiles.clear();
        if (c.info) serverFiles[kInfoPath] = c.info;
        page.btnCheckClick();
        settle();
        EXPECT_FALSE(page.checkingDotsTimer.enabled()) << c.what;
        EXPECT_EQ(page.LabCheckFirmwareMsg.caption(),
                  catalogue.text(*MessageCatalogue::find(c.shown)))
            << c.what;
        EXPECT_EQ(kit::busyCount(), 0) << c.what;
        // A second later still no question, so the upload timer was never started.
        time.advance(1000);
        EXPECT_FALSE(host.called("asked to upgrade")) << c.what;
    }
    // No case reaches the router.
    EXPECT_EQ(http.requestCount(), 0u);
}

TEST_F(AdministrationPageTest, CheckTestLooksInTheTestFolderFromThenOn) {
    knowVersion();
    // The test check switches the folder for later checks too, so every download of the ordinary
    // check that follows must use the test folder.
    page.btnCheckTestClick();
    settle();
    page.btnCheckClick();
    settle();
    for (const HttpRequest& request : files.requests())
        EXPECT_NE(request.url.find("/pub/Norvane/LiveUpdate/Release/Wireless_SQ/"),
                  std::string::npos)
            << request.url;
    // At least one download was made, so the loop above checked something.
    EXPECT_FALSE(files.requests().empty());
}

TEST_F(AdministrationPageTest, ABadFileIsRefusedBeforeAnythingStopsOrCloses) {
    knowVersion();
    // The first 59 bytes of a valid image: too short to be accepted.
    folder.write("short.trx", firmwareImage("QX-410ZKP", kImageVersion, 4096).substr(0, 59));
    std::string wrongMagic = firmwareImage("QX-410ZKP", kImageVersion, 4096);
    wrongMagic[0] = 'X';
    folder.write("magic.trx", wrongMagic);
    // A whole image, but for a different model.
    folder.write("model.trx", firmwareImage("QX-410ZKQ", kImageVersion, 4096));
    // An empty field and a missing file are refused the same way as the bad images.
    for (const std::string& path :
         {std::string(), folder.file("missing.trx"), folder.file("short.trx"),
          folder.file("magic.trx"), folder.file("model.trx")}) {
        page.EdtFWFile.setText(path);
        kit::testing::click(page.btnUpload);
        time.advance(0);
        settle();
    }
    // Each of the five gets the same error, and none stops the notification timer, closes the
    // survey or expects a restart.
    EXPECT_EQ(host.messages, std::vector<std::string>(5, "Mesg_UpgradeFW3"));
    EXPECT_EQ(host.kinds, std::vector<int>(5, kMessageError));
    EXPECT_EQ(http.requestCount(), 0u);
    EXPECT_TRUE(host.windowEvents.empty());
    for (const char* call :
         {"notification timer off", "site survey closed", "router restart expected"})
        EXPECT_FALSE(host.called(call)) << call;
}

TEST_F(AdministrationPageTest, TheProgressNoticeFollowsTheImagesSize) {
    // 4 << 20 and 7 << 20 bytes; the tick passed to startFirmwareProgress differs between the two
    // sizes.
    const std::pair<size_t, const char*> cases[] = {{4u << 20, "firmware progress 1800"},
                                                    {7u << 20, "firmware progress 2110"}};
    for (const auto& [size, progress] : cases) {
        writeImage("image.trx", size);
        page.EdtFWFile.setText(folder.file("image.trx"));
        page.btnUploadClick();
        settle();
        EXPECT_TRUE(host.called(progress)) << size;
    }
}

TEST_F(AdministrationPageTest, AnUploadTheRouterRefusesIsReportedAtOnce) {
    knowVersion();
    writeImage("image.trx", 4096);
    for (const int status : {403, 500}) {
        uploadAnswer = ScriptedHttp::status(status, "Refused");
        host.windowEvents.clear();
        // The fake clock's reading before the upload, to show the failure is reported at once.
        const uint32_t before = time.now();
        page.EdtFWFile.setText(folder.file("image.trx"));
        page.btnUploadClick();
        settle();
        EXPECT_LT(time.now() - before, 1000u) << status; // not after the 180 s of the notice
        EXPECT_TRUE(host.called("upload failed")) << status;
        // The router's status line is what the message field shows.
        EXPECT_EQ(page.EdtFWMsg.text(), "HTTP/1.0 " + std::to_string(status) + " Refused");
        // A refused upload still hides and closes the window.
        EXPECT_EQ(host.windowEvents, (std::vector<std::string>{"hide", "close"}));
        EXPECT_FALSE(page.uploadProgressTimer.enabled());
    }
}

TEST_F(AdministrationPageTest, BrowsePutsTheChosenFileIntoTheField) {
    host.chosenFile = "/images/new.trx";
    page.btnBrowseClick();
    EXPECT_EQ(page.EdtFWFile.text(), "/images/new.trx");
    host.chosenFile.reset();
    page.btnBrowseClick(); // cancelled: the field keeps its path
    EXPECT_EQ(page.EdtFWFile.text(), "/images/new.trx");
    EXPECT_TRUE(
        host.called("file dialog Open skin Firmware Files (*.trx)|*.trx|All Files (*.*)|*.*"));
}

} // namespace
