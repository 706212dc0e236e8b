#pragma once
// The security choices of a stored host-network profile: the methods of the profile edit dialog
// in list order, the encryption types each offers, and where a profile's codes sit in them.
#include "ui/edits/PrivateSecurity.h"

#include <vector>

namespace ui {

const std::vector<AuthenticationMethod>& profileAuthenticationMethods();

// Positions in the dialog's method and encryption lists.
struct SecuritySelection {
    int method = 0;
    int encryption = 0;
};

// An authentication code the dialog does not offer selects Open System without encryption; an
// encryption code the method does not offer selects the method's first.
SecuritySelection selectionFor(int auth, int encrypt);

} // namespace ui
