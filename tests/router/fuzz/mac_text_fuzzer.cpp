// MAC texts: what is accepted is exactly six hex pairs joined by ":", and reads back as the
// bytes it names.
#include "mac_text.h"

#include <ctype.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <strings.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    unsigned char bytes[6];
    if (!mac_text_to_bytes(text.c_str(), bytes)) return 0;
    char again[18];
    snprintf(again, sizeof again, "%02x:%02x:%02x:%02x:%02x:%02x", bytes[0], bytes[1], bytes[2],
             bytes[3], bytes[4], bytes[5]);
    if (strlen(text.c_str()) != 17 || strcasecmp(again, text.c_str()) != 0) abort();
    return 0;
}
