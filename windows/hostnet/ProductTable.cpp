/*
 * Maps an adapter's hardware id to its product family. A case-insensitive match in the fixed table
 * gives that family's code and flags; for families with a minimum driver, flag B is recomputed
 * from the driver version unless the OS class is the Windows 7 one. Ids not in the table get code
 * 19 when they contain VEN_8086 and the OS class fits, otherwise code 20.
 */
#include "hostnet/ProductTable.h"

#include "hostnet/TextCase.h"

#include <array>
#include <cstdlib>

namespace hostnet {

namespace {

const int kOsClassWindows7 = 12;

struct Family {
    const char* code;
    const char* flagA;
    const char* flagB;
    const char* flagC;
    const char* minimumDriverForFlagB; // nullptr: flag B does not depend on the driver
};

const Family kUsbSticks = {"1", "1", "1", "0", "1.0.4.0"};
const Family kPciCards = {"2", "0", "1", "1", "1.2.2.0"};
const Family kCardBus = {"3", "1", "0", "0", nullptr};
const Family kMiniPci = {"4", "0", "1", "0", nullptr};

struct Product {
    const char* hardwareId;
    const Family* family;
};

const Product kProducts[] = {
    {"USB\\VID_3E71&PID_0B01", &kUsbSticks}, {"USB\\VID_3E71&PID_0B02", &kUsbSticks},
    {"USB\\VID_3E71&PID_0B11", &kUsbSticks}, {"PCI\\VEN_3E71&DEV_0C01", &kPciCards},
    {"PCI\\VEN_3E71&DEV_0C02", &kPciCards},  {"PCMCIA\\NORVANE-QX_CARD-5B1E", &kCardBus},
    {"PCI\\VEN_3E71&DEV_0D01", &kMiniPci},
};

// Splits at dots into four parts. A missing, empty, non-numeric or negative part becomes 0, and
// anything after the fourth part is ignored. E.g. "1.2" gives {1,2,0,0} and "1.x.3" gives
// {1,0,3,0}.
std::array<long, 4> versionParts(const std::string& version) {
    std::array<long, 4> parts{};
    size_t start = 0;
    for (long& part : parts) {
        // start passes the size only after the last part has been read; a trailing dot leaves
        // start equal to the size, and the empty part there reads as 0.
        if (start > version.size()) break;
        size_t end = version.find('.', start);
        if (end == std::string::npos) end = version.size();
        const std::string text = version.substr(start, end - start);
        char* stop = nullptr;
        const long value = std::strtol(text.c_str(), &stop, 10);
        part = !text.empty() && *stop == '\0' && value >= 0 ? value : 0;
        start = end + 1;
    }
    return parts;
}

} // namespace

int compareDriverVersions(const std::string& a, const std::string& b) {
    const auto left = versionParts(a);
    const auto right = versionParts(b);
    // Compared numerically from the most significant part, so "1.10" is newer than "1.9".
    for (size_t i = 0; i < left.size(); ++i) {
        if (left[i] != right[i]) return left[i] < right[i] ? -1 : 1;
    }
    return 0;
}

ProductFamily lookupProductFamily(const std::string& deviceName, const std::string& driverVersion,
                                  int osClass, bool osNt6) {
    for (const Product& product : kProducts) {
        if (!equalsIgnoringCase(deviceName, product.hardwareId)) continue;
        const Family& family = *product.family;
        std::string flagB = family.flagB;
        if (family.minimumDriverForFlagB && osClass != kOsClassWindows7)
            flagB =
                compareDriverVersions(driverVersion, family.minimumDriverForFlagB) >= 0 ? "1" : "0";
        return {family.code, family.flagA, flagB, family.flagC};
    }
    // Upper-cased here because find is case-sensitive, unlike the table match above.
    if (toUpperAscii(deviceName).find("VEN_8086") != std::string::npos &&
        (osClass == 7 || osClass == 8 || osNt6))
        return {"19", "0", "1", "0"};
    return {"20", "0", "0", "0"};
}

} // namespace hostnet
