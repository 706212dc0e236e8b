#!/usr/bin/env bash
# Windows size report for scripts/test.
#   report-sizes.sh WINDOWS_BUILD_DIR...
# Prints the size of what each Windows build ships (Pathwise.exe, NORVANEW32N.DLL and the
# installer) against the goals, and fails when one is not built, is over its goal or still
# carries symbols or debug information.
set -uo pipefail
export LC_ALL=C

program_goal=$((1536 * 1024))
library_goal=$((32 * 1024))
status=0

objdump=$(command -v x86_64-w64-mingw32-objdump || command -v i686-w64-mingw32-objdump) ||
    { echo "report-sizes: no mingw-w64 objdump"; exit 1; }

report() { # build file goal
    local binary
    binary=$(find "$1" -name "$2" -type f -print -quit)
    if [ -z "$binary" ]; then
        printf '  %-18s not built in %s\n' "$2" "$1"
        status=1
        return
    fi
    local size note=""
    size=$(stat -c %s "$binary")
    if [ "$3" -gt 0 ] && ((size > $3)); then
        note="  (over the $(($3 / 1024)) KiB goal)"
        status=1
    fi
    if [ "$3" -gt 0 ] && "$objdump" -h "$binary" | grep -qE ' \.debug_| \.stab'; then
        note="$note  (carries debug information: not stripped)"
        status=1
    fi
    if [ "$3" -gt 0 ] && [ -n "$("$objdump" -t "$binary" | sed -n '/^\[/p' | head -1)" ]; then
        note="$note  (carries a symbol table: not stripped)"
        status=1
    fi
    printf '  %-18s %9d bytes%s\n' "$2" "$size" "$note"
}

for build in "$@"; do
    echo "$(basename "$build") (shipped files):"
    report "$build" Pathwise.exe "$program_goal"
    report "$build" NORVANEW32N.DLL "$library_goal"
    report "$build" PathwiseSetup.exe 0
done
exit $status
