#pragma once
// The system compares registry, mutex and message names by their upper-case form.
#include <string>

namespace platform {

inline std::string caseFolded(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

} // namespace platform
