/*
 * Plays the kernel end of a NETLINK_USERSOCK socket. The constructor binds and learns its port,
 * receive parses one command sent to that port, and report sends a payload to a daemon's port.
 */
#include "kernel_standin.h"

#include <linux/netlink.h>
#include <poll.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

KernelStandIn::KernelStandIn() {
    fd_ = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_USERSOCK);
    sockaddr_nl self{};
    self.nl_family = AF_NETLINK;
    socklen_t size = sizeof self;
    // Binding with nl_pid 0 lets the kernel pick the port, and getsockname reads it back; on any
    // failure port_ stays 0.
    if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&self), sizeof self) == 0 &&
        getsockname(fd_, reinterpret_cast<sockaddr*>(&self), &size) == 0)
        port_ = self.nl_pid;
}

KernelStandIn::~KernelStandIn() {
    if (fd_ >= 0) close(fd_);
}

bool KernelStandIn::receive(KernelMessage* message, int timeout_ms) {
    pollfd ready = {fd_, POLLIN, 0};
    if (poll(&ready, 1, timeout_ms) != 1) return false;
    unsigned char buffer[2048];
    ssize_t size = recv(fd_, buffer, sizeof buffer, 0);
    // 24 bytes are the 16-byte netlink header plus a 4-byte type at offset 16 and a 4-byte data
    // length at offset 20.
    if (size < 24) return false;
    uint32_t length, data_length;
    memcpy(&length, buffer, 4);
    memcpy(&message->sender, buffer + 12, 4);
    memcpy(&message->type, buffer + 16, 4);
    memcpy(&data_length, buffer + 20, 4);
    // Both lengths must match exactly, so a message cut off at 2048 bytes, or one with stray
    // bytes, is rejected.
    if (length != static_cast<uint32_t>(size) || data_length + 24 != length) return false;
    message->data.assign(buffer + 24, buffer + size);
    return true;
}

bool KernelStandIn::report(pid_t daemon, const std::string& payload) {
    // The payload goes out with its terminating NUL, after a header whose type and flags stay
    // zero.
    std::vector<unsigned char> message(NLMSG_HDRLEN + payload.size() + 1, 0);
    nlmsghdr header{};
    header.nlmsg_len = static_cast<uint32_t>(message.size());
    header.nlmsg_pid = port_;
    memcpy(message.data(), &header, sizeof header);
    memcpy(message.data() + NLMSG_HDRLEN, payload.c_str(), payload.size() + 1);
    sockaddr_nl to{};
    to.nl_family = AF_NETLINK;
    to.nl_pid = static_cast<uint32_t>(daemon);
    return sendto(fd_, message.data(), message.size(), 0, reinterpret_cast<sockaddr*>(&to),
                  sizeof to) == static_cast<ssize_t>(message.size());
}
