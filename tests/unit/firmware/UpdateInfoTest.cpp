/*
 * Tests readUpdateInfo, which scans an update-info text for lines of the router's model, takes the
 * FW field as four dash-separated numbers and compares it with the router's current dotted version
 * to give a verdict. Each test goes through read, which fixes the model and file path and gathers
 * every logged line through the callback, so a test can check both the verdict and the messages
 * written on the way.
 */
#include "firmware/UpdateInfo.h"

#include <gtest/gtest.h>

#include <vector>

using namespace firmware;

namespace {

// Holds the parsed result together with every line the reader logged, in the order logged.
struct Reading {
    UpdateInfo info;
    std::vector<std::string> log;
};

Reading read(const std::string& text, const std::string& current = "3.0.0.9") {
    Reading r;
    // The callback appends to r.log while readUpdateInfo runs, and only afterwards is the result
    // stored in r.info; capturing r by reference puts both in the same Reading.
    r.info = readUpdateInfo(text, "QX-410ZKP", current, "C:\\Temp\\wlan_update_v2.txt",
                            [&r](const std::string& line) { r.log.push_back(line); });
    return r;
}

// True only when some logged line equals line exactly; a line that merely contains it does not
// count.
bool logged(const Reading& r, const std::string& line) {
    for (const std::string& l : r.log)
        if (l == line) return true;
    return false;
}

} // namespace

TEST(UpdateInfo, VerdictsForGoodAndMalformedFiles) {
    struct Case {
        const char* name;
        std::string text;
        InfoVerdict verdict;
        const char* firmware;
    };
    const Case cases[] = {
        {"newer", "QX-410ZKP#FW3-0-1-0#UT1-0-0-6\r\n", InfoVerdict::Newer, "3-0-1-0"},
        {"fields in any order", "QX-410ZKP#UT1-0-0-6#FW3-0-1-0\r\n", InfoVerdict::Newer, "3-0-1-0"},
        {"other fields skipped", "QX-410ZKP#XX9#FW3-0-1-0#UT1\n", InfoVerdict::Newer, "3-0-1-0"},
        {"last field ends with #", "QX-410ZKP#FW3-0-1-0#", InfoVerdict::Newer, "3-0-1-0"},
        {"numbers, not text", "QX-410ZKP#FW3-0-0-10#UT1\n", InfoVerdict::Newer, "3-0-0-10"},
        {"same version", "QX-410ZKP#FW3-0-0-9#UT1\n", InfoVerdict::Latest, ""},
        {"older", "QX-410ZKP#FW2-9-9-9#UT1\n", InfoVerdict::Latest, ""},
        {"other model only", "QX-410ZKQ#FW9-0-0-0#UT1\r\nQX-41#FW9-0-0-0\n", InfoVerdict::NoModel,
         ""},
        {"empty file", "", InfoVerdict::NoModel, ""},
        {"no # at all", "QX-410ZKP FW9-0-0-0\n", InfoVerdict::NoModel, ""},
        {"last field without line break", "QX-410ZKP#FW9-0-0-0", InfoVerdict::NoModel, ""},
        {"three parts", "QX-410ZKP#FW3-0-1#UT1\n", InfoVerdict::MalformedVersion, ""},
        {"path in the version", "QX-410ZKP#FW3-0-1-0/../../evil#UT1\n",
         InfoVerdict::MalformedVersion, ""},
        {"four digits", "QX-410ZKP#FW3-0-1-1000#UT1\n", InfoVerdict::MalformedVersion, ""},
        {"no FW field", "QX-410ZKP#UT1-0-0-6\n", InfoVerdict::MalformedVersion, ""},
        {"malformed then older", "QX-410ZKP#FW3-x-1-0\nQX-410ZKP#FW3-0-0-1\n", InfoVerdict::Latest,
         ""},
    };
    // The case name streamed after each expectation identifies which row failed.
    for (const Case& c : cases) {
        const Reading r = read(c.text);
        EXPECT_EQ(r.info.verdict, c.verdict) << c.name;
        EXPECT_EQ(r.info.firmware, c.firmware) << c.name;
    }
}

TEST(UpdateInfo, AnOlderLineDoesNotHideANewerOneLaterInTheFile) {
    const Reading r = read("QX-410ZKP#FW3-0-0-8#UT1-0-0-5\r\n"
                           "QX-410ZKQ#FW9-9-9-9#UT1-0-0-5\r\n"
                           "QX-410ZKP#FW3-0-2-0#UT1-0-0-7\r\n"
                           "QX-410ZKP#FW3-0-3-0#UT1-0-0-8\r\n");
    // The first line is older and the second names another model; the first newer line, 3-0-2-0,
    // is the one taken, and the later 3-0-3-0 line is never reported.
    EXPECT_EQ(r.info.verdict, InfoVerdict::Newer);
    EXPECT_EQ(r.info.firmware, "3-0-2-0");
    // The utility keeps its whole field, UT prefix included, while the firmware value drops the FW
    // prefix.
    EXPECT_EQ(r.info.utility, "UT1-0-0-7");
    EXPECT_TRUE(logged(r, "The router's current firmware is the latest version."));
    EXPECT_TRUE(logged(r, "Router Name in wlanupdate.txt : QX-410ZKQ"));
    EXPECT_TRUE(logged(r, "Download FW Version : 3-0-2-0"));
    EXPECT_FALSE(logged(r, "Download FW Version : 3-0-3-0"));
}

TEST(UpdateInfo, RouterVersionThatCannotBeSplitIsMalformed) {
    // 3.0.1 has only three parts, so the router's own version cannot be split and the verdict is
    // malformed even though the file's line is well formed.
    const Reading r = read("QX-410ZKP#FW3-0-1-0#UT1\n", "3.0.1");
    EXPECT_EQ(r.info.verdict, InfoVerdict::MalformedVersion);
    EXPECT_TRUE(logged(r, "Router FW Version Formate Failes..."));
    EXPECT_TRUE(logged(r, "Current FW Version : 3.0.1"));
}

TEST(UpdateInfo, LinesLongerThanTheBufferAreReadInPieces) {
    // The second piece of an over-long line starts with the model, as a reader with a fixed
    // buffer sees it.
    const std::string text = std::string(1023, 'x') + "QX-410ZKP#FW3-0-1-0#UT1\n";
    const Reading r = read(text);
    EXPECT_EQ(r.info.verdict, InfoVerdict::Newer);
    // The filler piece is logged as a spec failure naming the file path, and the piece that starts
    // at the model still gives Newer.
    EXPECT_TRUE(logged(r, "Router Information Spec Formate Fails in C:\\Temp\\wlan_update_v2.txt"));
}
