#pragma once
// The saved profiles as the elevated instance hands them over: one line per profile, "interface
// SSID key auth cipher keyIndex", the SSID and key in hexadecimal behind an "x" so any bytes pass.
#include "hostwifi/ComputerProfiles.h"

#include <cstddef>
#include <optional>
#include <string>

namespace hostwifi {

// More than any real list holds: 64 interfaces of 10 profiles with the longest names and keys.
constexpr std::size_t kMaxSavedProfilesText = 1 << 20;

std::string encodeSavedProfiles(const SavedProfiles& profiles);
// Empty unless every line is well formed, interfaces are numbered from 0 without gaps, none has
// more than kMaxExportedProfiles, and names, keys and codes stay within their sizes.
std::optional<SavedProfiles> decodeSavedProfiles(const std::string& text);

} // namespace hostwifi
