#pragma once

#include <stdint.h>
#include <string>
#include <sys/types.h>
#include <vector>

struct KernelMessage {
    uint32_t sender = 0;
    uint32_t type = 0;
    std::vector<unsigned char> data;
};

// Plays the router's kernel over NETLINK_USERSOCK: guestwatch started with
// GUESTWATCH_KERNEL_PORT=port() sends its commands here, and reports go to its process id.
class KernelStandIn {
  public:
    KernelStandIn();
    ~KernelStandIn();
    KernelStandIn(const KernelStandIn&) = delete;
    KernelStandIn& operator=(const KernelStandIn&) = delete;

    uint32_t port() const { return port_; }
    // The next command, or false when none came in time or it was malformed.
    bool receive(KernelMessage* message, int timeout_ms = 5000);
    bool report(pid_t daemon, const std::string& payload);

  private:
    int fd_ = -1;
    uint32_t port_ = 0;
};
