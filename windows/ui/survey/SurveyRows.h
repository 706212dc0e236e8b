#pragma once
// The rows of the site survey list, made from the router's survey table and link state, and
// what the window reads back from a row.
#include "channel/DeviceState.h"
#include "kit/ListView.h"

#include <string>
#include <vector>

namespace ui {

// The list's columns; the first three are the ones the user sees.
enum SurveyColumn {
    ColumnSSID = 0,
    ColumnConnected,
    ColumnRSSI,
    ColumnCH,
    ColumnAuth,
    ColumnEncrypt,
    ColumnBSSID,
    ColumnMode,
    ColumnStatus,
    ColumnBSSID1,
    ColumnpAuth,
    ColumnpEncrypt,
    ColumnKey,
    ColumnDefaultKey,
    kSurveyColumnCount
};

// Red, for the rows with an even index.
constexpr uint32_t kEvenRowColor = 0x0000FF; // COLORREF order: 0x00BBGGRR
// The signal pictures: 0-4 secured, 5-9 open, by strength.
constexpr int kSignalPictures = 10;

// "SiteSurveyUnsecured" and "Connected" as the catalogue reads now.
struct SurveyTexts {
    std::string unsecured;
    std::string connected;
    std::string securityType; // "Security Type:"
    std::string channel;      // "Channel:"
};

// An SSID as the list shows it: as typed, cut to 32 characters.
std::string shownSsid(const std::string& ssid);
std::string bssidText(const channel::MacAddress& bssid);
// The BSSID's bytes taken as characters, up to the first zero byte (at most the six).
std::string bssidCharacters(const channel::MacAddress& bssid);
std::string securityText(int auth, int encrypt, const std::string& unsecured);
int signalPicture(int signalPercent, int encrypt);
// Networks needing 802.1X or enterprise sign-in, which the router cannot join from the list.
bool listedAuth(int auth);
// The router is joined to the network of this caption and BSSID text.
bool isJoinedNetwork(const std::string& caption, const std::string& bssid,
                     const channel::LinkState& link);

// One row per listed network, in the table's order. A row's data is its network's index in
// the table, where the window finds the stored key (the list itself never holds it).
std::vector<kit::ListItem> surveyRows(const channel::SiteSurveyTable& table,
                                      const channel::LinkState& link, const SurveyTexts& texts);
// The four lines shown when the mouse rests on a row.
std::string surveyInfoTip(const kit::ListItem& row, const SurveyTexts& texts);

} // namespace ui
