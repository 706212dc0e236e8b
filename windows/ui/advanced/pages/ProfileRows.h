#pragma once
// The rows of the router's profile list on the Wireless Profile page: what a row shows and
// holds in its hidden columns, and the profile read back from a row.
#include "channel/DeviceState.h"
#include "kit/ListView.h"

#include <string>
#include <vector>

namespace ui {

// The list's columns; the last five have width 0 and hold the profile.
enum ProfileColumn {
    kPriorityColumn = 0,
    kSsidColumn,
    kSecurityColumn,
    kAuthColumn,
    kEncryptColumn,
    kKeyColumn,
    kDefaultKeyColumn,
    kManuallyColumn,
};

// The profile list names only the methods a profile can be joined with: 802.1X and
// WPA-Auto-Personal show as "Unknown".
std::string profileSecurityText(int auth, int encrypt, const std::string& unsecured);
// A row without its priority. The SSID column holds the name as typed: a list cell shows "&"
// as it is.
kit::ListItem profileRow(const channel::Profile& profile, const std::string& unsecured);
// One row per stored profile, in the router's order, numbered from 1.
std::vector<kit::ListItem> profileRows(const channel::ProfileList& list,
                                       const std::string& unsecured);
channel::Profile profileOfRow(const kit::ListItem& row);

} // namespace ui
