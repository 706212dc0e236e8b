// nvram get KEY | set KEY=VALUE | unset KEY | show
#include "nvram.h"
#include "nvram_file.h"

#include <stdio.h>
#include <string.h>

namespace {
int usage() {
    fputs("usage: nvram get KEY | set KEY=VALUE | unset KEY | show\n", stderr);
    return 2;
}

int show() {
    char path[512];
    if (!nvram_file_path(path, sizeof path)) return 1;
    FILE* store = fopen(path, "re");
    if (!store) return 0;
    char chunk[1024];
    size_t size;
    while ((size = fread(chunk, 1, sizeof chunk, store)) > 0)
        fwrite(chunk, 1, size, stdout);
    fclose(store);
    return 0;
}

int set(char* assignment) {
    char* equals = strchr(assignment, '=');
    if (!equals) return usage();
    *equals = '\0';
    return nvram_set(assignment, equals + 1) == 0 ? 0 : 1;
}
} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && !strcmp(argv[1], "show")) return show();
    if (argc != 3) return usage();
    if (!strcmp(argv[1], "get")) {
        // Nothing at all for a missing key, so that it differs from an empty value.
        const char* value = nvram_get(argv[2]);
        if (value) puts(value);
        return 0;
    }
    if (!strcmp(argv[1], "set")) return set(argv[2]);
    if (!strcmp(argv[1], "unset")) return nvram_unset(argv[2]) == 0 ? 0 : 1;
    return usage();
}
