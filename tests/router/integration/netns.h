#pragma once

#include <string>
#include <sys/types.h>

// A network namespace that lives exactly as long as this object (and at worst as long as the
// test process): a child process holds it, so nothing is left behind even when a test fails or
// is killed, and no name can collide with another run.
class NetnsHolder {
  public:
    NetnsHolder();
    ~NetnsHolder();
    NetnsHolder(const NetnsHolder&) = delete;
    NetnsHolder& operator=(const NetnsHolder&) = delete;

    bool ready() const { return ready_; }
    pid_t pid() const { return pid_; }
    // Runs a command inside; returns its exit status.
    int run(std::initializer_list<std::string> argv) const;

  private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool ready_ = false;
};

// While it lives, sockets this thread opens belong to the given namespace.
class InsideNetns {
  public:
    explicit InsideNetns(const NetnsHolder& holder);
    ~InsideNetns();

  private:
    int original_ = -1;
};

// Why namespace tests cannot run here, or "" when they can.
std::string netns_unavailable_reason();

// A name for an interface that no other run uses (at most 15 characters).
std::string unique_interface_name(char role);
