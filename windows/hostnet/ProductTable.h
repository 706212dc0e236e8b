#pragma once
// The maker's own wireless adapters, grouped into families. The family fields of an adapter
// entry are informational: nothing else in the utility reads them.
#include <string>

namespace hostnet {

struct ProductFamily {
    std::string code;
    std::string flagA;
    std::string flagB;
    std::string flagC;
};

// deviceName is the upper-case hardware id; osClass as detected at start-up.
ProductFamily lookupProductFamily(const std::string& deviceName, const std::string& driverVersion,
                                  int osClass, bool osNt6);

// Four dot-separated decimal numbers, most significant first; a missing or non-numeric part
// counts as 0. Negative, zero or positive like strcmp.
int compareDriverVersions(const std::string& a, const std::string& b);

} // namespace hostnet
