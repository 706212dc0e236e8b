#pragma once
// The device state record as the command line shows and fills it: one JSON object per section,
// and KEY=VALUE settings with the router's own key names.
#include "channel/DeviceState.h"

#include <string>
#include <vector>

enum class Section {
    None,
    Private,
    Guest,
    DeviceProfiles,
    ConnectionProfiles,
    ScanState,
    Survey,
    ConnectTarget,
    LinkState,
    SsidToLeave,
    MacClone,
    WlcEnabled,
    AccessCode,
    GuestManagement,
    Notifications,
    GuestApproval,
    Dmz,
    Host,
    Versions,
    ProfileEdit,
    OperationMode,
    LanIp,
    Wan,
};

std::string SectionJson(Section section, const channel::DeviceState& state);

// Sets one field (or list item) of the section; false with a reason when the write of that
// section does not send the key or the value does not read. Texts are UTF-8 and are stored in
// the router's code page.
bool ApplySetting(Section section, channel::DeviceState& state, const std::string& key,
                  const std::string& value, std::string& error);

// False with the reason when the write of the section, with these values, would not send one of
// the keys given (the router's command drops it) or would send a value nobody chose (a MAC clone
// address that was neither given nor read).
bool CheckWrite(Section section, const channel::DeviceState& values,
                const std::vector<std::string>& keys, std::string& error);

// The keys ApplySetting takes for the section, as the usage shows them (N: a list position).
std::vector<std::string> WritableKeys(Section section);
