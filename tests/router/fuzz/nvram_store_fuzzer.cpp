// Store files of any content: writing one key reads back as written and leaves every other
// key as it read before; removing it again removes only it.
#include "fuzz_store.h"
#include "nvram.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

namespace {
constexpr size_t kKeysChecked = 16;
const char* const kWrittenKey = "fuzz_written";

// The keys of the file's first lines, as the store would match them.
std::vector<std::string> keys_of(const std::string& text) {
    std::vector<std::string> keys;
    size_t start = 0;
    while (start < text.size() && keys.size() < kKeysChecked) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        size_t equals = line.find('=');
        if (equals != std::string::npos && equals > 0 && line.find('\0') > equals &&
            line.compare(0, equals, kWrittenKey) != 0)
            keys.push_back(line.substr(0, equals));
        start = end + 1;
    }
    return keys;
}

std::vector<std::string> values_of(const std::vector<std::string>& keys) {
    std::vector<std::string> values;
    for (const std::string& key : keys) {
        const char* value = nvram_get(key.c_str());
        values.push_back(value ? std::string("=") + value : "missing");
    }
    return values;
}

void write_store(const uint8_t* data, size_t size) {
    FILE* file = fopen((fuzz_folder() + "/nvram.txt").c_str(), "we");
    if (!file || fwrite(data, 1, size, file) != size || fclose(file) != 0) abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    write_store(data, size);
    std::vector<std::string> keys = keys_of(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> before = values_of(keys);

    if (nvram_set(kWrittenKey, "value") != 0) abort();
    const char* written = nvram_get(kWrittenKey);
    if (!written || strcmp(written, "value") != 0) abort();
    if (values_of(keys) != before) abort();

    if (nvram_unset(kWrittenKey) != 0 || nvram_get(kWrittenKey)) abort();
    if (values_of(keys) != before) abort();
    return 0;
}
