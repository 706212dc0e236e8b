#pragma once

// The router's settings store, chosen at build time: a text file (nvram_file.cpp, for tests and
// the simulator), the router's own nvram command (nvram_command.cpp, the static build that
// ships) or the router's own library, which has the same functions.
extern "C" {
// The value, or null when the key is missing. The text stays valid until the next nvram_get on
// the same thread: copy it before asking again.
char* nvram_get(const char* name);
int nvram_set(const char* name, const char* value);
int nvram_unset(const char* name);
int nvram_get_int(const char* name);
int nvram_set_int(const char* name, int value);
}

// A missing key reads as the empty text.
inline const char* nvram_get_text(const char* name) {
    const char* value = nvram_get(name);
    return value ? value : "";
}

// Holds the store's writer lock on this thread until nvram_unlock, so that a key can be read,
// changed and written back with no other writer in between; this thread's own writes go
// through meanwhile. Returns 1 when held, 0 when it cannot be taken (or is held already). The
// file store locks against other processes; the nvram command has no such lock. A router
// library linked instead must provide them too.
extern "C" {
int nvram_lock(void);
void nvram_unlock(void);
}

// Holds the writer lock for a scope when it can be had.
class StoreLock {
  public:
    StoreLock() : held_(nvram_lock() != 0) {}
    ~StoreLock() {
        if (held_) nvram_unlock();
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

  private:
    bool held_;
};
