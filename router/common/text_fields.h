#pragma once

// Cuts text in place at every separator. Stores pointers to at most max_fields fields and
// returns how many fields the text has, so that callers can demand an exact count. Empty fields
// count: "a>" has two fields.
int split_fields(char* text, char separator, char** fields, int max_fields);

// The value of one hexadecimal digit, or -1.
int hex_digit(char digit);
