/*
 * Splits text in place on a separator and reads single hexadecimal digits.
 */
#include "text_fields.h"

#include <string.h>

int split_fields(char* text, char separator, char** fields, int max_fields) {
    int count = 0;
    char* field = text;
    for (;;) {
        char* end = strchr(field, separator);
        if (end) *end = '\0';
        // Fields past max_fields are still cut and counted but not stored. For example, "a>b>c>d"
        // with a maximum of 3 returns 4, so callers can refuse it.
        if (count < max_fields) fields[count] = field;
        ++count;
        if (!end) return count;
        field = end + 1;
    }
}

int hex_digit(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}
