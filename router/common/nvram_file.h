#pragma once

#include <stddef.h>

// The store file: NVRAM_FILE as given, else /tmp/nvram.txt (below ROUTER_ROOT when set).
bool nvram_file_path(char* out, size_t size);

// Holds the store's writer lock on this thread until nvram_unlock, so that a key can be read,
// changed and written back with no other writer in between; this thread's own writes go
// through meanwhile. False when the lock cannot be taken (or is held already).
bool nvram_lock();
void nvram_unlock();

// Holds the writer lock for a scope when it can be had.
class StoreLock {
  public:
    StoreLock() : held_(nvram_lock()) {}
    ~StoreLock() {
        if (held_) nvram_unlock();
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

  private:
    bool held_;
};
