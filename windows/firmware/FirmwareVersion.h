#pragma once
// Firmware versions as four parts: "3-0-1-0" in the update information file, "3.0.1.0" from the
// router.
#include <array>
#include <optional>
#include <string>

namespace firmware {

using VersionParts = std::array<std::string, 4>;

// The update server's version: four parts of 1 to 3 digits separated by "-". Anything else is
// refused, since the text becomes part of a download address and a local file name.
std::optional<VersionParts> parseServerVersion(const std::string& text);

// The router's version: four parts separated by ".".
std::optional<VersionParts> parseRouterVersion(const std::string& text);

// Part by part from the first: two parts of digits compare as numbers ("10" after "9"), other
// parts as text.
bool isNewer(const VersionParts& candidate, const VersionParts& current);

} // namespace firmware
