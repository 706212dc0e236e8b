#pragma once
// Utility versions as the installer records them and the router reports them: four parts
// separated by full stops.
#include <string>

// True when the router's version is newer than the installed one. Versions that do not split
// into exactly four parts are never newer. Parts made of digits only compare as numbers
// ("10" after "9"); any other part compares as text.
bool isNewerUtilityVersion(const std::string& routerVersion, const std::string& installedVersion);
