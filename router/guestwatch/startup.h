#pragma once

// Tells the kernel the daemon's process id, that it has started and whether the router is in
// guest mode (6); in guest mode also the MACs of the guests in lists 0 and 1.
void send_startup_messages(int sw_mode);
