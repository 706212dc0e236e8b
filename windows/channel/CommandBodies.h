#pragma once
// Bodies of the write commands, built from the device state record.
#include "channel/DeviceState.h"

#include <string>

namespace channel {

std::string SetPrivateBody(const PrivateNetwork& network);
std::string SetGuestBody(const GuestNetwork& network);
// `command` "set_wlprofile" or "set_conprofile", `prefix` "wl" or "con".
std::string ProfileListBody(const char* command, const char* prefix, const ProfileList& list);
std::string ConnectBody(const NetworkKey& target);
std::string SetMacCloneBody(const MacClone& clone);
std::string SetWlcEnabledBody(uint8_t wlcEnabled);
std::string SetAccessCodeBody(const std::string& accessCode);
// `command` "set_usercontrol" or "set_notification", `item` "usercontrol" or "notification".
std::string GuestListBody(const char* command, const char* item, const GuestList& list);
std::string SetGuestApprovalBody(uint8_t popupEnabled);
std::string SetDmzBody(uint32_t address);
std::string SetHostBody(const std::string& hostNumber);
std::string DisconnectBody(const std::string& ssid);
std::string EditProfileBody(const NetworkKey& profile);
std::string SetOperationModeBody(uint32_t swBridge);
std::string SetWanBody(const WanSettings& wan);

} // namespace channel
