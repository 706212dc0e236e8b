#pragma once

#include <linux/netlink.h>
#include <stddef.h>
#include <sys/types.h>

// The socket to the router's kernel. On the router it speaks netlink protocol 17 to port id 0.
// With GUESTWATCH_KERNEL_PORT set it speaks NETLINK_USERSOCK to that port id instead, so that a
// user-space stand-in can play the kernel. Tests may hand in one end of a socket pair, also to
// the program as the descriptor GUESTWATCH_KERNEL_FD (qemu-mips refuses netlink sockets).
struct KernelLink {
    int fd;
    bool addressed; // false for a connected socket pair
    sockaddr_nl peer;
};

// Opens and binds the socket with this process's id as its port id, or takes the inherited
// GUESTWATCH_KERNEL_FD.
bool kernel_link_open(KernelLink* link);
void kernel_link_use_socket(KernelLink* link, int connected_fd);
ssize_t kernel_link_send(const KernelLink* link, const void* data, size_t size);
