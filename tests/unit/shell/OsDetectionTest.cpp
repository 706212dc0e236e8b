/*
 * Checks DetectOs, which sorts the reported OS version into a class on OsState, logs the version
 * fields and the class, and returns a verdict. Each table row feeds a platform id, version,
 * service-pack text and product type through a fake system-info source, and states the expected
 * class and class log line. The fixture routes the debug log into a fake, so its lines can be
 * compared. Classes above OS_WIN2000 count as supported, and the rest give exactly one warning
 * through the callback. Further tests cover the word-size line and a failed version read.
 */
#include "shell/OsDetection.h"
#include "platform/fake/FakeDebugOutput.h"
#include "platform/fake/FakeSystemInfo.h"
#include "shell/DebugLog.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    uint32_t platformId, major, minor;
    const char* servicePack;
    uint8_t productType;
    int osClass;
    const char* classLine; // "" when none is logged
};

constexpr uint8_t kWorkstation = 1, kServer = 3;

// Service-pack text matches regardless of case ("service pack 2") but not as a prefix ("Service
// Pack 1a" is unknown). A 9x minor version other than 0, 10 or 90 is unknown and logs no class
// line, while platform 0 logs "Unknown". Versions 6.2 and 6.3 classify as OS_WIN7, and 10.0 is
// unknown.
const Row kRows[] = {
    {1, 4, 0, "", 0, OS_WIN95, "OSVersion = WIN_95"},
    {1, 4, 10, "", 0, OS_WIN98, "OSVersion = WIN_98"},
    {1, 4, 90, "", 0, OS_WINME, "OSVersion = WIN_ME"},
    {1, 4, 50, "", 0, OS_UNKNOWN, ""},
    {0, 3, 1, "", 0, OS_UNKNOWN, "OSVersion = Unknown"},
    {2, 4, 0, "Service Pack 6", kWorkstation, OS_WINNT4, "OSVersion = WIN_NT4"},
    {2, 5, 0, "Service Pack 4", kWorkstation, OS_WIN2000, "OSVersion = Windows 2000"},
    {2, 5, 1, "", kWorkstation, OS_XP_SP1, "Windows XPSP0 and lower"},
    {2, 5, 1, "Service Pack 1", kWorkstation, OS_XP_SP1, "Windows XPSP1"},
    {2, 5, 1, "service pack 2", kWorkstation, OS_XP_SP2, "Windows XPSP2"},
    {2, 5, 1, "Service Pack 3", kWorkstation, OS_XP_SP3, "Windows XPSP3 and upper"},
    {2, 5, 1, "Service Pack 1a", kWorkstation, OS_UNKNOWN, ""},
    {2, 5, 2, "", kServer, OS_XP_SP1, "Windows 2003"},
    {2, 5, 2, "Service Pack 1", kServer, OS_XP_SP2, "Windows 2003 SP1"},
    {2, 5, 2, "Service Pack 2", kServer, OS_XP_SP3, "Windows 2003 SP2"},
    {2, 5, 2, "Service Pack 3", kServer, OS_XP_SP3, "Windows 2003 SP3 and upper"},
    {2, 6, 0, "Service Pack 2", kServer, OS_WIN2008, "OSVersion = WIN_2008"},
    {2, 6, 0, "Service Pack 2", kWorkstation, OS_VISTA, "OSVersion = WIN_VISTA"},
    {2, 6, 1, "Service Pack 1", kWorkstation, OS_WIN7, "OSVersion = WIN_7"},
    {2, 6, 2, "", kWorkstation, OS_WIN7, "OSVersion = WIN_7"},
    {2, 6, 3, "", kWorkstation, OS_WIN7, "OSVersion = WIN_7"},
    {2, 10, 0, "", kWorkstation, OS_UNKNOWN, ""},
};

class OsDetection : public ::testing::Test {
  protected:
    // The log sink is installed before each test and cleared after it, so later tests do not write
    // into a fixture that no longer exists.
    void SetUp() override { setDebugLogOutput(&log); }
    void TearDown() override { setDebugLogOutput(nullptr); }

    OsVerdict detect(const Row& row) {
        system.version.succeeded = true;
        system.version.platformId = row.platformId;
        system.version.majorVersion = row.major;
        system.version.minorVersion = row.minor;
        // A fixed build number keeps the second log line constant at "dwBuildNumber : 7601".
        system.version.buildNumber = 7601;
        system.version.servicePack = row.servicePack;
        system.version.productType = row.productType;
        // detect runs once per row within a single test, so warnings and log lines must be cleared
        // or they would pile up across rows.
        warnings.clear();
        log.clear();
        return DetectOs(system, state,
                        [this](const std::string& text) { warnings.push_back(text); });
    }

    platform::FakeDebugOutput log;
    platform::FakeSystemInfo system;
    OsState state;
    std::vector<std::string> warnings;
};

} // namespace

TEST_F(OsDetection, ClassifiesEveryVersionAndLogsIt) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::to_string(row.major) + "." + std::to_string(row.minor) + " '" +
                     row.servicePack + "'");
        const OsVerdict verdict = detect(row);
        EXPECT_EQ(state.osClass, row.osClass);
        const auto lines = log.lines();
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[0], "==Norvane Control== osVersionInfo.dwPlatFormID : " +
                                std::to_string(row.platformId));
        EXPECT_EQ(lines[1], "==Norvane Control== osVersionInfo.dwBuildNumber : 7601");
        EXPECT_EQ(lines[4], std::string("==Norvane Control== osVersionInfo.szCSDVersion: ") +
                                row.servicePack);
        const bool hasClassLine = row.classLine[0] != '\0';
        if (hasClassLine) {
            ASSERT_GE(lines.size(), 6u);
            EXPECT_EQ(lines[5], std::string("==Norvane Control== ") + row.classLine);
        }
        // Relies on the class values being ordered: the 5.0 row (OS_WIN2000) is unsupported, while
        // every 5.1 row is supported.
        const bool supported = row.osClass > OS_WIN2000;
        EXPECT_EQ(verdict, supported ? OsVerdict::Supported : OsVerdict::Unsupported);
        // Also relies on ordering: OS_VISTA and OS_WIN7 rows count as Vista or later, and the 6.0
        // server row (OS_WIN2008) sets the flag too.
        EXPECT_EQ(state.vistaOrLater, row.osClass >= OS_WIN2008);
        if (supported) {
            EXPECT_TRUE(warnings.empty());
            EXPECT_EQ(lines.size(), 7u);
        } else {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0], "Please run it only on WinXP/2003/2008/Vista/Win7, thank you!");
            EXPECT_EQ(lines.size(), hasClassLine ? 6u : 5u);
        }
    }
}

TEST_F(OsDetection, ReportsTheSystemWordSizeTruthfully) {
    // kRows[18] is the 6.1 Service Pack 1 workstation row, a supported class, so the word-size
    // line is logged.
    const Row win7 = kRows[18];
    // The system reads as 64-bit when the build is 64-bit or WOW64 answers Yes, and an Unknown
    // answer falls back to 32-bit.
    const struct {
        bool build64;
        platform::Wow64State wow64;
        const char* line;
    } cases[] = {
        {true, platform::Wow64State::No, "==Norvane Control== OS is x64-bit"},
        {false, platform::Wow64State::Yes, "==Norvane Control== OS is x64-bit"},
        {false, platform::Wow64State::No, "==Norvane Control== OS is x32-bit"},
        {false, platform::Wow64State::Unknown, "==Norvane Control== OS is x32-bit"},
    };
    for (const auto& c : cases) {
        system.build64Bit = c.build64;
        system.wow64 = c.wow64;
        ASSERT_EQ(detect(win7), OsVerdict::Supported);
        EXPECT_EQ(log.lines().back(), c.line);
    }
}

TEST_F(OsDetection, MissingVersionInformationIsLoggedWithoutABox) {
    // With the version read failing, DetectOs logs a single line, warns nobody and returns
    // VersionUnavailable.
    system.version.succeeded = false;
    EXPECT_EQ(DetectOs(system, state, [this](const std::string& t) { warnings.push_back(t); }),
              OsVerdict::VersionUnavailable);
    EXPECT_TRUE(warnings.empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0],
              "==Norvane Control== (FormMain)Fails for GetVersionEx( (OSVERSIONINFO *)&info )");
}
