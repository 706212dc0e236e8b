/*
 * Tests the w32n pieces behind W32N_REQUEST: its binary layout, deviceLinkFor, which turns an NDIS
 * device name into the device link to open, and runRequest, which checks a request record, passes
 * a query to a driver callback and writes the outcome back into the record. The callback gets the
 * OID, buffer, buffer length and a written count and returns a Win32 error code, which runRequest
 * maps to an NDIS status. A run that reaches the driver returns kAccepted whatever the driver
 * said, and the status field carries any failure.
 */
#include "hostnet/ndis/W32NRequest.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

// The record is the library's binary interface: the fields before the buffer address sit at
// fixed offsets, the address is pointer-sized, and the 32-bit record is 44 bytes.
TEST(NdisRequestRecord, LayoutMatchesTheLibraryInterface) {
    // Offsets after the buffer address move with pointer size: bufferLength is at 32 and the
    // record 44 bytes on 32 bits, at 36 and 48 bytes on 64 bits.
    const size_t pointer = sizeof(void*);
    EXPECT_EQ(offsetof(W32N_REQUEST, status), 0u);
    // Sixteen bytes, from 4 to 20, are reserved before kind.
    EXPECT_EQ(offsetof(W32N_REQUEST, reserved), 4u);
    EXPECT_EQ(offsetof(W32N_REQUEST, kind), 20u);
    EXPECT_EQ(offsetof(W32N_REQUEST, oid), 24u);
    EXPECT_EQ(offsetof(W32N_REQUEST, buffer), 28u);
    EXPECT_EQ(offsetof(W32N_REQUEST, bufferLength), 28u + pointer);
    EXPECT_EQ(offsetof(W32N_REQUEST, bytesWritten), 32u + pointer);
    EXPECT_EQ(offsetof(W32N_REQUEST, bytesNeeded), 36u + pointer);
    EXPECT_EQ(sizeof(W32N_REQUEST), 40u + pointer);
}

TEST(NdisDeviceLink, MapsTheNdisNameToTheDeviceLink) {
    const struct {
        const char* ndisName;
        const char* link; // nullptr: refused
    } cases[] = {
        {"\\Device\\{8F0B1D1E-0000-4E65-7444-657600000001}",
         "\\\\.\\{8F0B1D1E-0000-4E65-7444-657600000001}"},
        {"{ABC}", "\\\\.\\{ABC}"},
        {"\\Dev{ABC}", "\\\\.\\\\Dev{ABC}"},
        {"\\Device\\", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        char link[64] = "untouched";
        const bool made = w32n::deviceLinkFor(c.ndisName, link, sizeof link);
        EXPECT_EQ(made, c.link != nullptr) << c.ndisName;
        if (c.link) EXPECT_STREQ(link, c.link) << c.ndisName;
    }
}

TEST(NdisDeviceLink, RefusesALinkThatDoesNotFitTheBuffer) {
    char link[10] = {};
    EXPECT_TRUE(w32n::deviceLinkFor("\\Device\\{ABC}", link, sizeof link)); // 9 + terminator
    EXPECT_STREQ(link, "\\\\.\\{ABC}");
    // One byte short: the link is refused, not cut.
    char shorter[9] = {};
    EXPECT_FALSE(w32n::deviceLinkFor("\\Device\\{ABC}", shorter, sizeof shorter));
}

// Records what the fake driver was asked.
struct DriverCall {
    int calls = 0;
    uint32_t oid = 0;
};

// The written and needed counts start at 77 so a test can see whether runRequest overwrote them.
W32N_REQUEST queryFor(uint32_t oid, void* buffer, uint32_t length) {
    W32N_REQUEST request{};
    request.kind = W32N_REQUEST_QUERY;
    request.oid = oid;
    request.buffer = buffer;
    request.bufferLength = length;
    request.bytesWritten = 77;
    request.bytesNeeded = 77;
    return request;
}

TEST(NdisRequestRun, AnsweredQueryReportsSuccessAndBytesWritten) {
    uint8_t buffer[36] = {};
    W32N_REQUEST request = queryFor(W32N_OID_802_11_SSID, buffer, sizeof buffer);
    DriverCall driver;
    const uint32_t result =
        w32n::runRequest(&request, [&](uint32_t oid, void* out, uint32_t, uint32_t& written) {
            ++driver.calls;
            driver.oid = oid;
            static_cast<uint8_t*>(out)[0] = 4;
            written = 8;
            return 0u;
        });
    // The driver returned 0, so the status is success, its 8 written bytes are reported and
    // bytesNeeded drops from 77 to 0.
    EXPECT_EQ(result, w32n::kAccepted);
    EXPECT_EQ(request.status, w32n::kNdisStatusSuccess);
    EXPECT_EQ(request.bytesWritten, 8u);
    EXPECT_EQ(request.bytesNeeded, 0u);
    EXPECT_EQ(driver.oid, W32N_OID_802_11_SSID);
    EXPECT_EQ(buffer[0], 4);
}

TEST(NdisRequestRun, DriverFailuresAreAcceptedWithAFailingStatus) {
    // Each Win32 error the driver returns and the NDIS status it must become.
    const struct {
        uint32_t win32Error;
        uint32_t status;
    } cases[] = {
        {31, w32n::kNdisStatusFailure},         // ERROR_GEN_FAILURE
        {50, w32n::kNdisStatusNotSupported},    // ERROR_NOT_SUPPORTED
        {122, w32n::kNdisStatusBufferTooShort}, // ERROR_INSUFFICIENT_BUFFER
        {234, w32n::kNdisStatusBufferTooShort}, // ERROR_MORE_DATA
    };
    for (const auto& c : cases) {
        uint8_t buffer[4] = {};
        W32N_REQUEST request = queryFor(W32N_OID_GEN_PHYSICAL_MEDIUM, buffer, 4);
        const uint32_t result = w32n::runRequest(
            &request, [&](uint32_t, void*, uint32_t, uint32_t&) { return c.win32Error; });
        EXPECT_EQ(result, w32n::kAccepted) << c.win32Error;
        EXPECT_EQ(request.status, c.status) << c.win32Error;
        // On a failing status the written count is reset to 0, not left at 77.
        EXPECT_EQ(request.bytesWritten, 0u) << c.win32Error;
    }
}

TEST(NdisRequestRun, RefusesWhatItCannotDoWithoutReachingTheDriver) {
    uint8_t buffer[4] = {};
    DriverCall driver;
    auto countingDriver = [&](uint32_t, void*, uint32_t, uint32_t&) {
        ++driver.calls;
        return 0u;
    };

    // A set request is refused with kNotSupported, because runRequest only runs queries.
    W32N_REQUEST set = queryFor(W32N_OID_GEN_PHYSICAL_MEDIUM, buffer, 4);
    set.kind = W32N_REQUEST_SET;
    EXPECT_EQ(w32n::runRequest(&set, countingDriver), w32n::kNotSupported);
    EXPECT_EQ(set.status, w32n::kNdisStatusNotSupported);

    // A null buffer with a nonzero length is refused as an invalid parameter.
    W32N_REQUEST noBuffer = queryFor(W32N_OID_GEN_PHYSICAL_MEDIUM, nullptr, 4);
    EXPECT_EQ(w32n::runRequest(&noBuffer, countingDriver), w32n::kInvalidParameter);
    EXPECT_NE(noBuffer.status, w32n::kNdisStatusSuccess);

    EXPECT_EQ(w32n::runRequest(nullptr, countingDriver), w32n::kInvalidParameter);
    // None of the three refused requests reached the driver.
    EXPECT_EQ(driver.calls, 0);
}

TEST(NdisRequestRun, NeverReportsMoreBytesThanTheBufferHolds) {
    uint8_t buffer[4] = {};
    W32N_REQUEST request = queryFor(W32N_OID_GEN_MEDIA_CONNECT_STATUS, buffer, 4);
    // The driver claims 4096 bytes for a 4-byte buffer; the reported count is clamped to
    // bufferLength.
    w32n::runRequest(&request, [](uint32_t, void*, uint32_t, uint32_t& written) {
        written = 4096;
        return 0u;
    });
    EXPECT_EQ(request.bytesWritten, 4u);
}

} // namespace
