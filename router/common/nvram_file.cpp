// The settings store stand-in: a text file of key=value lines (the first "=" splits). Writers
// take an exclusive lock on a lock file beside it, write a new file and rename it over the old
// one, so that readers never see half a file and two writers never lose each other's keys.
// Readers take no lock: a signal or another thread never waits for them.
#include "nvram_file.h"
#include "nvram.h"

#include "router_paths.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
constexpr size_t kPathMax = 512;

bool line_has_key(const char* line, const char* name, size_t name_length) {
    return strncmp(line, name, name_length) == 0 && line[name_length] == '=';
}

bool valid_key(const char* name) {
    return *name && !strchr(name, '=') && !strchr(name, '\n');
}

// The writer lock this thread holds through nvram_lock, or -1.
thread_local int t_held_lock = -1;

int take_lock(const char* path) {
    char lock_path[kPathMax];
    if (snprintf(lock_path, sizeof lock_path, "%s.lock", path) >= int(sizeof lock_path)) return -1;
    int lock = open(lock_path, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0) return -1;
    while (flock(lock, LOCK_EX) < 0) {
        if (errno != EINTR) {
            close(lock);
            return -1;
        }
    }
    return lock;
}

// Copies the store to out, replacing (or, with a null value, dropping) the line of name and
// appending it when it was not there yet. Lines are copied by length: a NUL byte inside one
// does not end it.
bool copy_with_change(FILE* in, FILE* out, const char* name, const char* value) {
    size_t name_length = strlen(name);
    bool written = false;
    char* line = nullptr;
    size_t capacity = 0;
    ssize_t length;
    while (in && (length = getline(&line, &capacity, in)) >= 0) {
        if (!line_has_key(line, name, name_length)) {
            fwrite(line, 1, static_cast<size_t>(length), out);
            if (line[length - 1] != '\n') fputc('\n', out);
        } else if (value && !written) {
            fprintf(out, "%s=%s\n", name, value);
            written = true;
        }
    }
    free(line);
    if (value && !written) fprintf(out, "%s=%s\n", name, value);
    return !(in && ferror(in)) && !ferror(out);
}

// Only a missing store starts empty: one that cannot be read is left as it is.
int write_change(const char* path, const char* name, const char* value) {
    char new_path[kPathMax];
    if (snprintf(new_path, sizeof new_path, "%s.new", path) >= int(sizeof new_path)) return -1;
    FILE* in = fopen(path, "re");
    if (!in && errno != ENOENT) return -1;
    int result = -1;
    FILE* out = fopen(new_path, "we");
    if (out) {
        bool copied = copy_with_change(in, out, name, value);
        if (fclose(out) == 0 && copied && rename(new_path, path) == 0)
            result = 0;
        else
            unlink(new_path);
    }
    if (in) fclose(in);
    return result;
}

int change_store(const char* name, const char* value) {
    if (!valid_key(name) || (value && strchr(value, '\n'))) return -1;
    char path[kPathMax];
    if (!nvram_file_path(path, sizeof path)) return -1;
    if (t_held_lock >= 0) return write_change(path, name, value);
    int lock = take_lock(path);
    if (lock < 0) return -1;
    int result = write_change(path, name, value);
    close(lock);
    return result;
}
} // namespace

bool nvram_file_path(char* out, size_t size) {
    const char* file = getenv("NVRAM_FILE");
    if (!file || !*file) return router_path("/tmp/nvram.txt", out, size);
    int length = snprintf(out, size, "%s", file);
    return length >= 0 && static_cast<size_t>(length) < size;
}

char* nvram_get(const char* name) {
    static thread_local char* line = nullptr;
    static thread_local size_t capacity = 0;
    char path[kPathMax];
    if (!nvram_file_path(path, sizeof path)) return nullptr;
    FILE* in = fopen(path, "re");
    if (!in) return nullptr;
    size_t name_length = strlen(name);
    char* value = nullptr;
    ssize_t length;
    while ((length = getline(&line, &capacity, in)) >= 0) {
        if (!line_has_key(line, name, name_length)) continue;
        if (length > 0 && line[length - 1] == '\n') line[length - 1] = '\0';
        value = line + name_length + 1;
        break;
    }
    fclose(in);
    return value;
}

int nvram_set(const char* name, const char* value) {
    return change_store(name, value);
}

int nvram_unset(const char* name) {
    return change_store(name, nullptr);
}

int nvram_lock(void) {
    char path[kPathMax];
    if (t_held_lock >= 0 || !nvram_file_path(path, sizeof path)) return 0;
    t_held_lock = take_lock(path);
    return t_held_lock >= 0;
}

void nvram_unlock(void) {
    if (t_held_lock < 0) return;
    close(t_held_lock);
    t_held_lock = -1;
}
