/*
 * Maps a stored profile's authentication and encryption codes to positions in the profile dialog's
 * lists, which differ from the private network's by offering TKIP for WPA and WPA2 and having no
 * WPA-Auto.
 */
#include "ui/edits/ProfileSecurity.h"

namespace ui {

const std::vector<AuthenticationMethod>& profileAuthenticationMethods() {
    static const std::vector<AuthenticationMethod> methods{
        {"Open System", 1, {{"None", 0}, {"WEP-64bits", 1}, {"WEP-128bits", 2}}},
        {"Shared Key", 0, {{"WEP-64bits", 1}, {"WEP-128bits", 2}}},
        {"WPA-Personal", 3, {{"AES", 4}, {"TKIP", 3}}},
        {"WPA2-Personal", 2, {{"AES", 4}, {"TKIP", 3}}},
    };
    return methods;
}

SecuritySelection selectionFor(int auth, int encrypt) {
    const auto& methods = profileAuthenticationMethods();
    SecuritySelection selection;
    for (size_t m = 0; m < methods.size(); ++m) {
        // Example: auth 2 and encrypt 5 give method 3 (WPA2-Personal); 5 is not offered there, so
        // the encryption stays 0 (AES).
        if (methods[m].wl_auth != auth) continue;
        selection.method = static_cast<int>(m);
        const auto& encryptions = methods[m].encryptions;
        for (size_t e = 0; e < encryptions.size(); ++e)
            if (encryptions[e].wl_encrypt == encrypt) selection.encryption = static_cast<int>(e);
        return selection;
    }
    // Reached only when no method has the code, giving {0, 0}: Open System and None.
    return selection;
}

} // namespace ui
