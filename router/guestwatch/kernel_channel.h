#pragma once

#include "kernel_link.h"

// The one way to the kernel, shared by the main and the event thread.
void kernel_channel_attach(const KernelLink* link);

// Sends one command. Returns the bytes sent, or -1 (also for type 0 and data over 1016 bytes).
int netlink_data_send(int type, const void* data, int length);
