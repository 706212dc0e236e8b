/*
 * Turns the router's site survey table into list rows and reads a row's details back for the hover
 * tip. surveyRows walks the table in order, drops networks that listedAuth rejects, and fills each
 * row's sub-items in SurveyColumn order shifted by one, because the caption holds the SSID column.
 * surveyInfoTip reads those same positions back. isJoinedNetwork puts the survey entry and the
 * link state through the same shownSsid and bssidText formatting, so the two sides are compared as
 * alike.
 */
#include "ui/survey/SurveyRows.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace ui {

namespace {
// Longest SSID the list shows. isJoinedNetwork cuts the link's SSID to this length too, because it
// compares against captions that are already cut.
constexpr size_t kShownSsid = 32;
// Offset of the open-network pictures: 0-4 are secured and 5-9 are open.
constexpr int kOpenPictures = 5;
} // namespace

// SSIDs of up to 32 bytes stay whole and longer ones keep their first 32. For example, a 40-byte
// SSID keeps bytes 0-31.
std::string shownSsid(const std::string& ssid) {
    return ssid.size() > kShownSsid - 1 ? ssid.substr(0, kShownSsid) : ssid;
}

std::string bssidText(const channel::MacAddress& bssid) {
    // Eighteen bytes hold six two-digit upper-case hex pairs, five colons and the terminating
    // zero, as in 00:1A:2B:3C:4D:5E.
    char text[18];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", bssid[0], bssid[1], bssid[2],
                  bssid[3], bssid[4], bssid[5]);
    return text;
}

// Copies each byte as a character and stops at the first zero byte, so a BSSID whose first byte is
// 00 gives an empty string.
std::string bssidCharacters(const channel::MacAddress& bssid) {
    std::string text;
    for (uint8_t byte : bssid) {
        if (byte == 0) break;
        text += static_cast<char>(byte);
    }
    return text;
}

// Only auths 0, 1 and 10 look at encrypt: encrypt 0 gives the caller's unsecured text and any
// other value gives "WEP". Every number outside 0-10 gives "Unknown".
std::string securityText(int auth, int encrypt, const std::string& unsecured) {
    switch (auth) {
    case 0:
    case 1:
    case 10:
        return encrypt == 0 ? unsecured : "WEP";
    case 2:
        return "WPA2-PSK";
    case 3:
        return "WPA-PSK";
    case 4:
    case 7:
        return "WPA";
    case 5:
        return "802.1X";
    case 6:
        return "WPA-Auto-Personal";
    case 8:
        return "WPA2";
    case 9:
        return "WPA-Auto";
    default:
        return "Unknown";
    }
}

// Each bucket includes its top value: 20 or less is 0, 21-40 is 1, 41-60 is 2, 61-80 is 3 and
// above 80 is 4. Example: 55% on an open network (encrypt 0) is level 2 plus 5, so picture 7; 90%
// on a secured network is picture 4.
int signalPicture(int signalPercent, int encrypt) {
    int level = 4;
    if (signalPercent <= 20)
        level = 0;
    else if (signalPercent <= 40)
        level = 1;
    else if (signalPercent <= 60)
        level = 2;
    else if (signalPercent <= 80)
        level = 3;
    return (encrypt == 0 ? kOpenPictures : 0) + level;
}

// Drops auths 5, 7, 8 and 9, which securityText labels "802.1X", "WPA", "WPA2" and "WPA-Auto".
// Auth 4, also shown as "WPA", stays listed.
bool listedAuth(int auth) {
    return auth != 5 && auth != 7 && auth != 8 && auth != 9;
}

bool isJoinedNetwork(const std::string& caption, const std::string& bssid,
                     const channel::LinkState& link) {
    // A link that is not joined never matches. Otherwise both the hex BSSID text and the cut SSID
    // must equal the row's, so a long SSID still matches its row.
    return link.joined() && bssid == bssidText(link.wlc_bssid) &&
           caption == shownSsid(link.wlc_ssid);
}

std::vector<kit::ListItem> surveyRows(const channel::SiteSurveyTable& table,
                                      const channel::LinkState& link, const SurveyTexts& texts) {
    std::vector<kit::ListItem> rows;
    // The smaller of the stated count and the stored entries bounds the walk, so a count larger
    // than the vector is never followed past its end.
    const size_t count = std::min<size_t>(table.count, table.networks.size());
    for (size_t i = 0; i < count && rows.size() < count; ++i) {
        const channel::Network& network = table.networks[i];
        // A skipped network leaves no row, so row positions and table indices can differ from here
        // on.
        if (!listedAuth(network.auth)) continue;
        kit::ListItem row;
        row.caption = shownSsid(network.ssid);
        const std::string bssid = bssidText(network.bssid);
        // Position n holds SurveyColumn n+1, since the caption is column 0. surveyInfoTip reads
        // the cells back with that shift, so this order and the enumeration must change together.
        // The RSSI and Key cells get empty text.
        row.subItems = {isJoinedNetwork(row.caption, bssid, link) ? texts.connected : "",
                        "",
                        std::to_string(network.channel),
                        std::to_string(network.auth),
                        std::to_string(network.encrypt),
                        bssid,
                        std::to_string(network.networkMode),
                        std::to_string(network.status),
                        bssidCharacters(network.bssid),
                        std::to_string(network.profileAuth),
                        std::to_string(network.profileEncrypt),
                        "",
                        std::to_string(network.defaultKeyIndex)};
        // The signal picture goes on the second sub-item, the RSSI column; the first sub-item gets
        // -1.
        row.subItemImages = {-1, signalPicture(network.signal, network.encrypt)};
        // Parity counts listed rows, not table indices. With entry 1 skipped, entries 0 and 2
        // become rows 0 and 1, and only the first of them is red.
        if (rows.size() % 2 == 0) row.textColor = kEvenRowColor;
        // Holds the table index, so the window reaches the right entry even after skipped networks
        // shift the rows.
        row.data = static_cast<intptr_t>(i);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string surveyInfoTip(const kit::ListItem& row, const SurveyTexts& texts) {
    // Maps a column to its sub-item one position lower and gives an empty string past the end.
    // atoi of an empty string is 0, so a row without auth and encrypt cells shows the unsecured
    // label.
    auto cell = [&row](int column) {
        return column - 1 < static_cast<int>(row.subItems.size()) ? row.subItems[column - 1]
                                                                  : std::string();
    };
    const int auth = std::atoi(cell(ColumnAuth).c_str());
    const int encrypt = std::atoi(cell(ColumnEncrypt).c_str());
    return "SSID: " + row.caption + "\n" + texts.securityType + " " +
           securityText(auth, encrypt, texts.unsecured) + "\n" + texts.channel + " " +
           cell(ColumnCH) + "\nBSSID: " + cell(ColumnBSSID);
}

} // namespace ui
