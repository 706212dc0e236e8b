/*
 * Opens the daemon's netlink link to the kernel and sends on it. kernel_link_open checks
 * GUESTWATCH_KERNEL_FD first and takes that descriptor as an unaddressed, connected socket through
 * kernel_link_use_socket. Otherwise it binds a new netlink socket and records the peer address.
 * kernel_link_send then uses sendto for an addressed link and plain send for a connected one.
 */
#include "kernel_link.h"

#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int kRouterNetlinkProtocol = 17;

// Decimal digits only, at most 32 bits (by hand: strtoul would double the program's number
// parsing code).
bool parse_number(const char* text, unsigned* number) {
    unsigned value = 0;
    // An empty text is refused rather than read as 0.
    if (!*text) return false;
    for (; *text; ++text) {
        unsigned digit = static_cast<unsigned>(*text - '0');
        // Checks for overflow before multiplying. With value 429496729 and digit 6, (4294967295 -
        // 6) / 10 is 429496728, so the text is refused instead of wrapping.
        if (digit > 9 || value > (0xFFFFFFFFu - digit) / 10) return false;
        value = value * 10 + digit;
    }
    *number = value;
    return true;
}
} // namespace

bool kernel_link_open(KernelLink* link) {
    unsigned inherited = 0;
    const char* inherited_fd = getenv("GUESTWATCH_KERNEL_FD");
    if (inherited_fd && *inherited_fd) {
        // A set but malformed descriptor number fails the open; there is no fallback to a new
        // socket.
        if (!parse_number(inherited_fd, &inherited)) return false;
        kernel_link_use_socket(link, static_cast<int>(inherited));
        return true;
    }
    int protocol = kRouterNetlinkProtocol;
    // Port id 0 addresses the kernel itself. A set GUESTWATCH_KERNEL_PORT also switches the
    // protocol, so that a user-space process bound to that port receives instead.
    unsigned kernel_port = 0;
    const char* stand_in_port = getenv("GUESTWATCH_KERNEL_PORT");
    if (stand_in_port && *stand_in_port) {
        if (!parse_number(stand_in_port, &kernel_port)) return false;
        protocol = NETLINK_USERSOCK;
    }
    int fd = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, protocol);
    if (fd < 0) return false;
    sockaddr_nl self;
    memset(&self, 0, sizeof self);
    self.nl_family = AF_NETLINK;
    self.nl_pid = static_cast<unsigned>(getpid());
    if (bind(fd, reinterpret_cast<sockaddr*>(&self), sizeof self) < 0) {
        // The socket is closed on a failed bind, so a failed open leaves nothing open.
        close(fd);
        return false;
    }
    link->fd = fd;
    link->addressed = true;
    memset(&link->peer, 0, sizeof link->peer);
    link->peer.nl_family = AF_NETLINK;
    link->peer.nl_pid = kernel_port;
    return true;
}

void kernel_link_use_socket(KernelLink* link, int connected_fd) {
    link->fd = connected_fd;
    link->addressed = false;
    memset(&link->peer, 0, sizeof link->peer);
}

ssize_t kernel_link_send(const KernelLink* link, const void* data, size_t size) {
    if (!link->addressed) return send(link->fd, data, size, 0);
    return sendto(link->fd, data, size, 0, reinterpret_cast<const sockaddr*>(&link->peer),
                  sizeof link->peer);
}
