/*
 * Creates and removes the per-test folder, and reads and writes whole files.
 */
#include "temp_dir.h"

#include <fstream>
#include <ftw.h>
#include <sstream>
#include <stdexcept>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
int remove_entry(const char* path, const struct stat*, int, FTW*) {
    return remove(path);
}

void make_parents(const std::string& path) {
    // Creates each prefix that ends before a slash, skipping the leading slash and ignoring errors
    // such as an existing folder; /a/b/c makes /a and /a/b but not c.
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
}
} // namespace

TempDir::TempDir() {
    char pattern[] = "/tmp/router-test-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // FTW_DEPTH removes contents before their folder, and FTW_PHYS deletes links themselves rather
    // than what they point to.
    nftw(path_.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}

std::string TempDir::file(const std::string& relative) const {
    std::string path = path_ + "/" + relative;
    make_parents(path);
    return path;
}

void write_file(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}
