/*
 * Upper-cases ASCII letters only, leaving every other byte, UTF-8 sequences included, as it is,
 * and compares two texts through that form.
 */
#include "hostnet/TextCase.h"

namespace hostnet {

namespace {
char upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}
} // namespace

std::string toUpperAscii(std::string text) {
    for (char& c : text)
        c = upper(c);
    return text;
}

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return toUpperAscii(a) == toUpperAscii(b);
}

} // namespace hostnet
