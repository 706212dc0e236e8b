/*
 * Checks how a site survey table becomes list rows: which networks get a row, and how the caption,
 * the connected mark, the signal picture, the colour and the column texts are filled in, plus what
 * the info tip says. Helpers build a SiteSurveyTable from Network values, and surveyRows turns
 * that table into kit::ListItem rows against a LinkState and a SurveyTexts set. Separate tests pin
 * isJoinedNetwork, signalPicture, securityText and storedProfileFits on their own, each through a
 * table of cases.
 */
#include "ui/survey/ProfileMatch.h"
#include "ui/survey/SurveyRows.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;

// The tests read these in order as the unsecured label, the connected mark, and the security and
// channel prefixes of the info tip.
const SurveyTexts kTexts{"Unsecured", "Connected", "Security Type:", "Channel:"};

// Builds one scanned network with the channel fixed at 6. The default BSSID is the one the link
// state and the info tip expectations use. auth, encrypt and signal are narrowed to bytes, so
// callers keep them within 0 to 255.
channel::Network network(const std::string& ssid, int auth, int encrypt, int signal,
                         channel::MacAddress bssid = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55}) {
    channel::Network n;
    n.ssid = ssid;
    n.channel = 6;
    n.auth = static_cast<uint8_t>(auth);
    n.encrypt = static_cast<uint8_t>(encrypt);
    n.signal = static_cast<uint8_t>(signal);
    n.bssid = bssid;
    return n;
}

// Copies the networks into the table in order, so a row's data field equals the vector index. The
// table counts as valid only when at least one network is given.
channel::SiteSurveyTable tableOf(const std::vector<channel::Network>& networks) {
    channel::SiteSurveyTable table;
    table.count = static_cast<uint8_t>(networks.size());
    table.valid = !networks.empty();
    for (size_t i = 0; i < networks.size(); ++i)
        table.networks[i] = networks[i];
    return table;
}

TEST(SurveyListTest, RowsFollowTheTable) {
    const std::string longName(40, 'L');
    // No row is expected for the four entries with auth 8, 5, 7 and 9, at indices 1, 3, 5 and 6.
    // The five that remain keep their table order.
    const channel::SiteSurveyTable table = tableOf({
        network("Cafe & Bar", 2, 4, 100), // shown as typed, joined below
        network("Enterprise", 8, 4, 90),  // 802.1X kinds never listed
        network("Open", 1, 0, 20),        // open: pictures from 5
        network("Radius", 5, 4, 50),
        network(longName, 3, 3, 61),
        network("WpaAuto", 7, 5, 40),
        network("Auto", 9, 5, 40),
        network("Weak", 6, 5, 21),
        network("Mid", 0, 1, 60, {0x41, 0x42, 0, 0x43, 0x44, 0x45}),
    });
    // State 2 with a matching name and BSSID marks only the first network as joined, and every
    // other row gets an empty connected column.
    channel::LinkState link;
    link.wlc_state = 2;
    link.wlc_ssid = "Cafe & Bar";
    link.wlc_bssid = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};

    struct Expected {
        std::string caption;
        std::string connected;
        int picture;
        intptr_t tableIndex;
    };
    // The 40-character name comes back cut to 32. Pictures follow the bands checked in
    // SignalPictures: Weak at 21 with cipher 5 lands in band 1, Mid at 60 with cipher 1 in band 2,
    // and Open at 20 with cipher 0 gets 0 plus 5.
    const std::vector<Expected> expected = {
        {"Cafe & Bar", "Connected", 4, 0},
        {"Open", "", 5, 2},
        {std::string(32, 'L'), "", 3, 4},
        {"Weak", "", 1, 7},
        {"Mid", "", 2, 8},
    };
    const std::vector<kit::ListItem> rows = surveyRows(table, link, kTexts);
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].caption);
        EXPECT_EQ(rows[i].caption, expected[i].caption);
        // Each row carries one sub-item per column after the caption, so a column constant minus
        // one indexes subItems.
        ASSERT_EQ(rows[i].subItems.size(), size_t(kSurveyColumnCount - 1));
        EXPECT_EQ(rows[i].subItems[ColumnConnected - 1], expected[i].connected);
        EXPECT_EQ(rows[i].subItemImages.at(ColumnRSSI - 1), expected[i].picture);
        EXPECT_EQ(rows[i].data, expected[i].tableIndex);
        // The colour alternates by row position, not by table index: rows 0, 2 and 4 get
        // kEvenRowColor.
        EXPECT_EQ(rows[i].textColor, i % 2 == 0 ? kEvenRowColor : kit::kDefaultTextColor);
        EXPECT_EQ(rows[i].subItems[ColumnKey - 1], ""); // keys stay out of the list
    }
    // For the joined row, the BSSID is six colon-separated hex pairs, and auth, cipher and channel
    // are plain decimal numbers.
    EXPECT_EQ(rows[0].subItems[ColumnBSSID - 1], "00:11:22:33:44:55");
    EXPECT_EQ(rows[4].subItems[ColumnBSSID1 - 1], "AB"); // up to the first zero byte
    EXPECT_EQ(rows[0].subItems[ColumnAuth - 1], "2");
    EXPECT_EQ(rows[0].subItems[ColumnEncrypt - 1], "4");
    EXPECT_EQ(rows[0].subItems[ColumnCH - 1], "6");
}

TEST(SurveyListTest, TheJoinedNetworkNeedsStateNameAndBssid) {
    channel::LinkState link;
    link.wlc_state = 2;
    link.wlc_ssid = std::string(33, 'S');
    link.wlc_bssid = {1, 2, 3, 4, 5, 6};
    // The link holds 33 characters but the caption only 32, so the match relies on both being cut
    // to the same length.
    const std::string caption(32, 'S');
    EXPECT_TRUE(isJoinedNetwork(caption, "01:02:03:04:05:06", link)); // cut forms compared
    EXPECT_FALSE(isJoinedNetwork(caption, "01:02:03:04:05:07", link));
    EXPECT_FALSE(isJoinedNetwork("Other", "01:02:03:04:05:06", link));
    // With the name and BSSID still matching, state 1 alone makes the check fail.
    link.wlc_state = 1;
    EXPECT_FALSE(isJoinedNetwork(caption, "01:02:03:04:05:06", link));
}

TEST(SurveyListTest, TheInfoTipNamesSecurityChannelAndBssid) {
    // An empty LinkState leaves both rows unjoined. The tip starts with the caption and ends with
    // the row's BSSID column.
    const auto rows = surveyRows(tableOf({network("Home", 0, 0, 50), network("Work", 3, 3, 50)}),
                                 channel::LinkState{}, kTexts);
    EXPECT_EQ(surveyInfoTip(rows[0], kTexts),
              "SSID: Home\nSecurity Type: Unsecured\nChannel: 6\nBSSID: 00:11:22:33:44:55");
    EXPECT_EQ(surveyInfoTip(rows[1], kTexts),
              "SSID: Work\nSecurity Type: WPA-PSK\nChannel: 6\nBSSID: 00:11:22:33:44:55");
    // Auth 10 reads as WEP. An auth value with no name yields Unknown rather than the unsecured
    // text, which only auth 0 with cipher 0 gets here.
    EXPECT_EQ(securityText(10, 1, "Unsecured"), "WEP");
    EXPECT_EQ(securityText(11, 0, "Unsecured"), "Unknown");
}

TEST(SurveyListTest, SignalPictures) {
    // Bands are 0-20, 21-40, 41-60, 61-80 and above 80 for pictures 0 to 4. Cipher 0 adds 5, so
    // signal 100 on an open network gives 9.
    const struct {
        int signal, encrypt, picture;
    } cases[] = {{0, 4, 0},  {20, 4, 0}, {21, 4, 1}, {40, 4, 1},  {41, 4, 2}, {60, 4, 2},
                 {61, 4, 3}, {80, 4, 3}, {81, 4, 4}, {100, 0, 9}, {20, 0, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(signalPicture(c.signal, c.encrypt), c.picture) << c.signal << "/" << c.encrypt;
}

TEST(ProfileMatchTest, TheFirstRuleThatAppliesDecides) {
    // For example, scanned cipher 6 accepts a stored cipher of 1 or 2 under any auth. Scanned
    // cipher 5 leaves the choice to the stored cipher, but the auth must still fit, as {3, 5, 2,
    // 4} and {6, 5, 5, 3} show.
    const struct {
        int scanAuth, scanEncrypt, storedAuth, storedEncrypt;
        bool fits;
    } cases[] = {
        {1, 6, 1, 1, true},  // WEP of either size: a stored 64-bit key fits
        {1, 6, 0, 2, true},  // ... and so does a 128-bit one, whatever the authentication
        {1, 6, 1, 3, false}, // but not a WPA cipher
        {2, 4, 2, 4, true},  // the same security
        {2, 4, 3, 4, false}, // another authentication
        {2, 4, 2, 3, false}, // another cipher
        {6, 4, 3, 4, true},  // WPA-Auto-Personal takes WPA or WPA2 personal
        {6, 4, 2, 4, true},
        {6, 4, 4, 4, false},
        {6, 3, 2, 4, false}, // ... with the scanned
                             // cipher
        {2, 5, 2, 4, true},  // either WPA cipher: the stored cipher decides
        {2, 5, 2, 5, true},
        {2, 5, 2, 1, false},
        {3, 5, 2, 4, false},
        {6, 5, 6, 3, true},
        {6, 5, 5, 3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(storedProfileFits(c.scanAuth, c.scanEncrypt, c.storedAuth, c.storedEncrypt),
                  c.fits)
            << c.scanAuth << "," << c.scanEncrypt << " stored " << c.storedAuth << ","
            << c.storedEncrypt;
}

} // namespace
