#include "text_fields.h"

#include <string.h>

int split_fields(char* text, char separator, char** fields, int max_fields) {
    int count = 0;
    char* field = text;
    for (;;) {
        char* end = strchr(field, separator);
        if (end) *end = '\0';
        if (count < max_fields) fields[count] = field;
        ++count;
        if (!end) return count;
        field = end + 1;
    }
}
