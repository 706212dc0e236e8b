#pragma once

// The router's settings store. The stand-in keeps it in a text file; a build option links the
// router's own library, which has the same functions.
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
