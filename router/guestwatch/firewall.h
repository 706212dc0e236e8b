#pragma once

// Marks a guest's traffic with firewall mark 99, or removes that mark rule.
void firewall_mark(const char* mac);
void firewall_unmark(const char* mac);
