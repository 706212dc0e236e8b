// Language files as they lie beside the program: any bytes, read as UTF-16 lines, searched for
// the English section. Lines stay within their unit limit and every value handed on belongs to
// a known key.
#include "ui/texts/LanguageFile.h"
#include "ui/texts/LanguageFileLines.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// One scratch file for the run, rewritten for each input.
const std::string& scratchPath() {
    static const std::string path = [] {
        char name[] = "/tmp/language-file-fuzz-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) std::abort();
        close(fd);
        return std::string(name);
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    for (const std::string& line : ui::languageFileLines(bytes))
        if (line.size() > 3 * ui::kMaxLanguageLineUnits + 3) std::abort();

    FILE* file = std::fopen(scratchPath().c_str(), "wb");
    if (!file) std::abort();
    if (size) std::fwrite(data, 1, size, file);
    std::fclose(file);
    ui::loadSection(scratchPath(), "[ENGLISH]", [](const ui::TextKey& key, const std::string&) {
        if (key.key.empty()) std::abort();
    });
    return 0;
}
