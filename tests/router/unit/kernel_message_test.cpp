/*
 * Checks how messages to the kernel are encoded and sent: the header layout, host byte order, size
 * limits, and the startup sequence built from stored guest lists. Each test creates a
 * KernelCapture before sending and reads the messages back from it in order.
 */
#include "kernel_capture.h"
#include "nvram.h"
#include "startup.h"
#include "store_fixture.h"

TEST(KernelMessage, LaysOutHeaderTypeLengthAndData) {
    KernelCapture kernel;
    const unsigned char mac[6] = {0x02, 0, 0, 0, 0, 0x01};
    // 24 header bytes plus 6 data bytes give 30, which is both the return value and the written
    // length field.
    ASSERT_EQ(netlink_data_send(7, mac, 6), 30);
    KernelMessage message = kernel.next();
    EXPECT_EQ(message.size, 30u);
    EXPECT_EQ(message.length, 30u);
    EXPECT_EQ(message.netlink_type, 0);
    EXPECT_EQ(message.flags, 0);
    EXPECT_EQ(message.sequence, 0u);
    // The sender field carries the calling process's id.
    EXPECT_EQ(message.sender, static_cast<uint32_t>(getpid()));
    EXPECT_EQ(message.type, 7u);
    EXPECT_EQ(message.data_length, 6u);
    EXPECT_EQ(message.data, mac_bytes({0x02, 0, 0, 0, 0, 0x01}));
}

TEST(KernelMessage, CarriesIntegersInTheRoutersOwnByteOrder) {
    unsigned char out[64];
    const uint32_t value = 0x01020304;
    // kernel_message_encode takes the sender explicitly and writes into the caller's buffer; 24 +
    // 4 = 28 bytes.
    ASSERT_EQ(kernel_message_encode(out, sizeof out, 9, &value, 4, 0x0A0B0C0D), 28);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    // The expected bytes are chosen at compile time, because every integer, data included, is
    // written in host byte order.
    const unsigned char length[4] = {0, 0, 0, 28}, type[4] = {0, 0, 0, 9};
    const unsigned char data_length[4] = {0, 0, 0, 4};
    const unsigned char sender[4] = {0x0A, 0x0B, 0x0C, 0x0D}, data[4] = {1, 2, 3, 4};
#else
    const unsigned char length[4] = {28, 0, 0, 0}, type[4] = {9, 0, 0, 0};
    const unsigned char data_length[4] = {4, 0, 0, 0};
    const unsigned char sender[4] = {0x0D, 0x0C, 0x0B, 0x0A}, data[4] = {4, 3, 2, 1};
#endif
    EXPECT_EQ(0, memcmp(out, length, 4));
    EXPECT_EQ(0, memcmp(out + 12, sender, 4));
    EXPECT_EQ(0, memcmp(out + 16, type, 4));
    EXPECT_EQ(0, memcmp(out + 20, data_length, 4));
    EXPECT_EQ(0, memcmp(out + 24, data, 4));
}

TEST(KernelMessage, RefusesTypeZeroAndOversizedData) {
    KernelCapture kernel;
    std::vector<unsigned char> data(1017, 0x5A);
    // The largest accepted data is 1016 bytes, making a 1040-byte message; 1017 is refused, as is
    // type 0, and a refused send writes nothing.
    EXPECT_EQ(netlink_data_send(3, data.data(), 1017), -1);
    EXPECT_EQ(netlink_data_send(0, data.data(), 6), -1);
    EXPECT_FALSE(kernel.pending());

    ASSERT_EQ(netlink_data_send(3, data.data(), 1016), 1040);
    KernelMessage message = kernel.next();
    EXPECT_EQ(message.length, 1040u);
    EXPECT_EQ(message.data_length, 1016u);
    EXPECT_EQ(message.data.size(), 1016u);

    unsigned char small[30];
    // 24 + 7 = 31 bytes do not fit a 30-byte buffer, so encoding fails.
    EXPECT_EQ(kernel_message_encode(small, sizeof small, 3, data.data(), 7, 1), -1);
}

using StartupMessages = StoreTest;

TEST_F(StartupMessages, TellTheKernelPidModeAndApprovedGuests) {
    nvram_set("0_guestuser_count", "3");
    nvram_set("0_guestuser_1", "Phone>02:00:00:00:00:01>1");
    nvram_set("0_guestuser_2", "Broken>02:00:00:00:00:02");
    nvram_set("0_guestuser_3", "Laptop>02:00:00:00:00:03>0");
    nvram_set("1_guestuser_count", "2");
    nvram_set("1_guestuser_1", "Pad>02:00:00:00:00:04");
    nvram_set("1_guestuser_2", "Odd>02:00:00:00:00:05>x");
    KernelCapture kernel;

    // Argument 6 yields guest mode 1 in the type 9 message, after the process id (type 8) and an
    // empty type 5.
    send_startup_messages(6);
    KernelMessage pid = kernel.next();
    EXPECT_EQ(pid.type, 8u);
    uint32_t sent_pid = 0;
    ASSERT_EQ(pid.data.size(), 4u);
    memcpy(&sent_pid, pid.data.data(), 4);
    EXPECT_EQ(sent_pid, static_cast<uint32_t>(getpid()));
    KernelMessage start = kernel.next();
    EXPECT_EQ(start.type, 5u);
    EXPECT_TRUE(start.data.empty());
    KernelMessage mode = kernel.next();
    EXPECT_EQ(mode.type, 9u);
    uint32_t guest_mode = 0;
    ASSERT_EQ(mode.data.size(), 4u);
    memcpy(&guest_mode, mode.data.data(), 4);
    EXPECT_EQ(guest_mode, 1u);

    // From list 0 the entries whose third field is 1 or 0 each go as type 7, and the two-field
    // entry is left out. From list 1 the two-field entry goes as type 6, and the entry ending in x
    // is left out.
    const std::pair<uint32_t, unsigned char> guests[] = {{7, 1}, {7, 3}, {6, 4}};
    for (const auto& [type, last] : guests) {
        KernelMessage message = kernel.next();
        EXPECT_EQ(message.type, type);
        EXPECT_EQ(message.data, mac_bytes({0x02, 0, 0, 0, 0, last}));
    }
    EXPECT_FALSE(kernel.pending());
}

TEST_F(StartupMessages, OutsideGuestModeSendNoGuests) {
    nvram_set("0_guestuser_count", "1");
    nvram_set("0_guestuser_1", "Phone>02:00:00:00:00:01>1");
    KernelCapture kernel;
    // Argument 0 yields mode 0, and no guest is sent even though one is stored.
    send_startup_messages(0);
    EXPECT_EQ(kernel.next().type, 8u);
    EXPECT_EQ(kernel.next().type, 5u);
    KernelMessage mode = kernel.next();
    EXPECT_EQ(mode.type, 9u);
    EXPECT_EQ(mode.data, mac_bytes({0, 0, 0, 0}));
    EXPECT_FALSE(kernel.pending());
}
