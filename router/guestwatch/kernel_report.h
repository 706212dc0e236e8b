#pragma once

// A kernel report names the wireless interface a client was seen on and the client's MAC
// address: "interface>MAC".
struct KernelReport {
    const char* interface;
    const char* mac;
};

// Cuts the report text in place. False unless it has exactly two fields and the second is a
// MAC address text.
bool kernel_report_split(char* text, KernelReport* out);
