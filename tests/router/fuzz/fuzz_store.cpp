#include "fuzz_store.h"

#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <string>

namespace {
int remove_entry(const char* path, const struct stat*, int, FTW*) {
    return remove(path);
}

void remove_folder() {
    nftw(fuzz_folder().c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}
} // namespace

const std::string& fuzz_folder() {
    // Never destroyed: the removal at exit still needs it.
    static const std::string& folder = *[] {
        // In memory where there is a tmpfs: the targets write files on every run.
        char in_memory[] = "/dev/shm/router-fuzz-XXXXXX";
        char on_disk[] = "/tmp/router-fuzz-XXXXXX";
        const char* made = mkdtemp(in_memory);
        if (!made) made = mkdtemp(on_disk);
        if (!made) abort();
        std::string* path = new std::string(made);
        setenv("NVRAM_FILE", (*path + "/nvram.txt").c_str(), 1);
        setenv("ROUTER_ROOT", path->c_str(), 1);
        atexit(remove_folder);
        return path;
    }();
    return folder;
}
