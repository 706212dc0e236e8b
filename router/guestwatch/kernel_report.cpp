/*
 * Splits a kernel report at '>' in place; the fields point into the caller's text, which must
 * outlive the result.
 */
#include "kernel_report.h"

#include "mac_text.h"
#include "text_fields.h"

bool kernel_report_split(char* text, KernelReport* out) {
    char* fields[2];
    if (split_fields(text, '>', fields, 2) != 2 || !mac_text_valid(fields[1])) return false;
    out->interface = fields[0];
    out->mac = fields[1];
    return true;
}
