/*
 * Plays the kernel's end of the daemon's kernel channel over a Unix seqpacket socket pair. The
 * constructor hands one end to the channel and keeps the other for reading. Each receive returns
 * exactly one message the daemon sent, split into its 24-byte header fields and the trailing data.
 * Construct it before the code under test sends anything and keep it alive while reading, since
 * the destructor closes both ends.
 */
#pragma once

#include "kernel_channel.h"
#include "kernel_message.h"

#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

// One decoded message to the kernel.
struct KernelMessage {
    // Header offsets: length 0, netlink type 4, flags 6, sequence 8, sender 12, type 16, data
    // length 20; the data starts at 24.
    uint32_t length, sender, type, data_length;
    uint16_t netlink_type, flags;
    uint32_t sequence;
    std::vector<unsigned char> data;
    // Bytes actually received for the message, header included, so tests can compare it with the
    // length field.
    size_t size;
};

// Plays the kernel's end of a socket pair given to the daemon's kernel channel.
class KernelCapture {
  public:
    KernelCapture() {
        // SOCK_SEQPACKET keeps message boundaries, so one recv returns one whole message.
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds_), 0);
        KernelLink link;
        kernel_link_use_socket(&link, fds_[0]);
        kernel_channel_attach(&link);
    }
    ~KernelCapture() {
        close(fds_[0]);
        close(fds_[1]);
    }

    // The next message, waiting for it.
    KernelMessage next() { return receive(0); }

    bool pending() {
        unsigned char byte;
        // Peeks at a single byte without consuming or blocking; it is true only while a message is
        // waiting.
        return recv(fds_[1], &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
    }

  private:
    KernelMessage receive(int flags) {
        unsigned char buffer[2048];
        // A message longer than 2048 bytes would be cut to the buffer; the largest one in these
        // tests is 1040.
        ssize_t size = recv(fds_[1], buffer, sizeof buffer, flags);
        KernelMessage message{};
        // Anything under 24 bytes, including a -1 error, has no whole header, so the test fails
        // and a zeroed message is returned.
        if (size < 24) {
            ADD_FAILURE() << "no whole message, size " << size;
            return message;
        }
        message.size = static_cast<size_t>(size);
        memcpy(&message.length, buffer, 4);
        memcpy(&message.netlink_type, buffer + 4, 2);
        memcpy(&message.flags, buffer + 6, 2);
        memcpy(&message.sequence, buffer + 8, 4);
        memcpy(&message.sender, buffer + 12, 4);
        memcpy(&message.type, buffer + 16, 4);
        memcpy(&message.data_length, buffer + 20, 4);
        // The data is everything after the header, whatever data_length claims.
        message.data.assign(buffer + 24, buffer + size);
        return message;
    }

    int fds_[2];
};

inline std::vector<unsigned char> mac_bytes(std::initializer_list<unsigned char> bytes) {
    return std::vector<unsigned char>(bytes);
}
