#pragma once

#include "console.h"

// A failed call is reported on the console with the daemon's name and the line it failed at.
#define report_failure(call)                                                                       \
    console_printf("%s(LINE:%d) : %s failed ...\n", "guestwatch", __LINE__, call)
