#pragma once

// Handles one kernel report, "interface>MAC": keeps private_user and unknown_user in the store
// and places or removes the guest's mark rule.
void check_mac(const char* payload);

// Drop one MAC (ignoring case) from unknown_user or private_user, and with it every item that
// is no MAC text.
void del_unknown_user(const char* mac);
void del_private_user(const char* mac);
