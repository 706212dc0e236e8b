#!/bin/sh
# Peak memory of `linkdesk-cli firmware-upload` for a 1 MiB and a 16 MiB image against routersim:
# the body is streamed from the file, so the two peaks should be about the same. Prints the
# figures; asserts nothing.
#   tests/bench/firmware-upload-memory.sh [BUILD_DIR]
set -eu

build=${1:-build/native}
bench=firmware-upload-memory
. "$(dirname "$0")/with-routersim.sh"

# A valid header (magic, model, version 3.0.9.N), then filler: no program holds the image.
image() {
    { printf 'RTLK%032d' 0; printf 'QX-410ZKP%011d' 0; printf '\003\000\011'; printf "\\$(printf %03o "$1")"
      head -c $(($1 * 1048576 - 60)) /dev/zero | tr '\0' 'Z'; } >"$2"
}

for mib in 1 16; do
    image "$mib" "$work/fw-$mib.trx"
    # The peak of that one process, from the rusage its parent collects.
    LINKDESK_CODE=12345678 python3 -c '
import os, subprocess, sys
child = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
_, status, usage = os.wait4(child.pid, 0)
sys.exit("upload failed" if status else print(usage.ru_maxrss))' \
        "$cli" --router "${base#http://}" firmware-upload "$work/fw-$mib.trx" >"$work/peak" ||
        { echo "firmware-upload-memory: the $mib MiB upload failed" >&2; exit 1; }
    printf 'linkdesk-cli firmware-upload %2d MiB image: peak RSS %s KiB\n' "$mib" "$(cat "$work/peak")"
done
