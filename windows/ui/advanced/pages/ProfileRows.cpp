/*
 * Converts between channel profiles and list rows. profileRow writes the SSID, the security text
 * and the raw fields into sub-items, and profileOfRow reads the same columns back. Column 0 is the
 * caption, so cellText and cellNumber shift every column index down by one.
 */
#include "ui/advanced/pages/ProfileRows.h"

#include "channel/ReplyItems.h"
#include "ui/survey/SurveyRows.h"

#include <algorithm>

namespace ui {

namespace {
// These auth codes are the two that profileSecurityText shows as "Unknown".
constexpr int kDot1X = 5;
constexpr int kWpaAutoPersonal = 6;

std::string cellText(const kit::ListItem& row, int column) {
    // Column 0 wraps to the largest size_t, so the caption column reads as empty, as does any
    // column past the row's sub-items.
    const size_t sub = static_cast<size_t>(column - 1);
    return sub < row.subItems.size() ? row.subItems[sub] : std::string();
}

uint8_t cellNumber(const kit::ListItem& row, int column) {
    const int64_t value = channel::ReadNumber(cellText(row, column), 0);
    // Any value outside 0..255, such as "300" or "-1", becomes 0.
    return value >= 0 && value <= 255 ? static_cast<uint8_t>(value) : 0;
}
} // namespace

std::string profileSecurityText(int auth, int encrypt, const std::string& unsecured) {
    if (auth == kDot1X || auth == kWpaAutoPersonal) return "Unknown";
    return securityText(auth, encrypt, unsecured);
}

kit::ListItem profileRow(const channel::Profile& profile, const std::string& unsecured) {
    kit::ListItem row;
    // The order follows ProfileColumn from kSsidColumn on, which is what profileOfRow relies on.
    row.subItems = {shownSsid(profile.ssid),
                    profileSecurityText(profile.auth, profile.encrypt, unsecured),
                    std::to_string(profile.auth),
                    std::to_string(profile.encrypt),
                    profile.key,
                    std::to_string(profile.defaultKeyIndex),
                    std::to_string(profile.manual)};
    return row;
}

std::vector<kit::ListItem> profileRows(const channel::ProfileList& list,
                                       const std::string& unsecured) {
    std::vector<kit::ListItem> rows;
    // The count is clamped to the array, so a count larger than the stored profiles cannot read
    // past it.
    const size_t count = std::min<size_t>(list.count, list.profiles.size());
    for (size_t i = 0; i < count; ++i) {
        rows.push_back(profileRow(list.profiles[i], unsecured));
        // The caption is the priority column: 1 for the first profile.
        rows.back().caption = std::to_string(i + 1);
    }
    return rows;
}

channel::Profile profileOfRow(const kit::ListItem& row) {
    channel::Profile profile;
    profile.ssid = cellText(row, kSsidColumn);
    profile.auth = cellNumber(row, kAuthColumn);
    profile.encrypt = cellNumber(row, kEncryptColumn);
    profile.key = cellText(row, kKeyColumn);
    profile.defaultKeyIndex = cellNumber(row, kDefaultKeyColumn);
    profile.manual = cellNumber(row, kManuallyColumn);
    return profile;
}

} // namespace ui
