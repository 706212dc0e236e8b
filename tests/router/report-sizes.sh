#!/usr/bin/env bash
# Router checks for scripts/test.
#   report-sizes.sh MIPS_BUILD_DIR [NATIVE_BUILD_DIR]
# Prints each stripped MIPS router program's size and the shared libraries it needs, and fails
# when one needs anything but libc and libpthread. With a native build folder it also runs the
# router tests that need root (network namespaces, iptables, arping): as root, or through
# non-interactive sudo; otherwise they are reported as skipped.
set -euo pipefail

mips_build=${1:?usage: report-sizes.sh MIPS_BUILD_DIR [NATIVE_BUILD_DIR]}
native_build=${2:-}
size_goal=$((64 * 1024))
status=0

stripped=$(mktemp)
trap 'rm -f "$stripped"' EXIT

echo "router programs (MIPS, stripped):"
for program in router/guestwatch/guestwatch router/ipprobe/ipprobe router/common/nvram; do
    binary=$mips_build/$program
    if [ ! -f "$binary" ]; then
        echo "  $(basename "$program"): not built in $mips_build"
        status=1
        continue
    fi
    mips-linux-gnu-strip -o "$stripped" "$binary"
    size=$(stat -c %s "$stripped")
    needed=$(mips-linux-gnu-readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
    note=""
    if ((size > size_goal)); then note="  (over the 64 KiB goal)"; fi
    printf '  %-10s %7d bytes  NEEDED: %s%s\n' "$(basename "$program")" "$size" "$needed" "$note"
    for library in $needed; do
        case $library in
            libc.so.* | libpthread.so.*) ;;
            *)
                echo "    needs $library at run time: only libc and libpthread are allowed"
                status=1
                ;;
        esac
    done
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
