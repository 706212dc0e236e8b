#!/usr/bin/env bash
# Router checks for scripts/test.
#   report-sizes.sh MIPS_BUILD_DIR [NATIVE_BUILD_DIR]
# Prints the size of each shipped MIPS router program (linked statically against musl, in the
# MIPS build's static/ folder), stripped, and fails when one is over 72 KiB (a tenth of room
# kept under the router's 80 KiB budget) or is not wholly static: it must ask for no program
# loader and no shared library at all. With a native build
# folder it also runs the router tests that need root (network namespaces, iptables, arping):
# as root, or through non-interactive sudo; otherwise they are reported as skipped.
set -euo pipefail

mips_build=${1:?usage: report-sizes.sh MIPS_BUILD_DIR [NATIVE_BUILD_DIR]}
native_build=${2:-}
size_budget=$((72 * 1024))
status=0

stripped=$(mktemp)
trap 'rm -f "$stripped"' EXIT

echo "router programs (MIPS, static with musl, stripped; budget $size_budget bytes):"
for program in router/guestwatch/guestwatch router/ipprobe/ipprobe; do
    binary=$mips_build/static/$program
    name=$(basename "$program")
    if [ ! -f "$binary" ]; then
        echo "  $name: not built in $mips_build/static"
        status=1
        continue
    fi
    mips-linux-gnu-strip -o "$stripped" "$binary"
    size=$(stat -c %s "$stripped")
    loader=$(mips-linux-gnu-readelf -l "$binary" | sed -n 's/.*Requesting program interpreter: \(.*\)]/\1/p')
    needed=$(mips-linux-gnu-readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
    if [ -z "$loader" ] && [ -z "$needed" ]; then
        linkage="static, needs no shared library"
    else
        linkage="NOT static: loader ${loader:-none}, needs ${needed:-nothing}"
        status=1
    fi
    note=""
    if ((size > size_budget)); then
        note="  (over the 72 KiB budget)"
        status=1
    fi
    printf '  %-10s %7d bytes  %s%s\n' "$name" "$size" "$linkage" "$note"
done

if [ -n "$native_build" ]; then
    run_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if sudo -n true 2>/dev/null; then run_root=(sudo -n); else run_root=(); fi
    fi
    if [ "$(id -u)" -eq 0 ] || [ ${#run_root[@]} -gt 0 ]; then
        echo "router tests that need root:"
        "${run_root[@]}" ctest --test-dir "$native_build" -L root --output-on-failure || status=1
    else
        echo "router tests that need root: skipped (not root, no sudo)"
    fi
fi

exit $status
