#!/bin/sh
# linkdesk-cli against a router whose reply never ends (as fast as it is read, then two bytes a
# second): the exit status, how long it took and how far its peak memory rose above that of a
# plain get_version, against the 10 s command budget and four times the 256 KiB reply cap.
# Prints the figures; asserts nothing.
#   tests/bench/cli-endless-reply.sh [BUILD_DIR]
set -eu

build=${1:-build/native}
bench=cli-endless-reply
. "$(dirname "$0")/with-routersim.sh"

admin_token=$(sed -n 's/^routersim admin token //p' "$work/ready")
LINKDESK_TOKEN=$("$cli" --router "${base#http://}" --code 12345678 login)
export LINKDESK_TOKEN

# Exit status, seconds and the peak of one get_version, from the rusage its parent collects.
measure() {
    python3 -c '
import os, subprocess, sys, time
start = time.monotonic()
child = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
_, status, usage = os.wait4(child.pid, 0)
print(os.waitstatus_to_exitcode(status), "%.1f" % (time.monotonic() - start), usage.ru_maxrss)' \
        "$cli" --router "${base#http://}" get_version >"$work/figures"
    read -r code seconds peak <"$work/figures"
}

measure
plain=$peak
for rate in 0 2; do
    curl -s -X POST -H "X-Routersim-Token: $admin_token" -H 'Content-Type: application/json' \
        -d "{\"kind\":\"endless\",\"action\":\"get_version\",\"bytes_per_second\":$rate,\"count\":1}" \
        "$base/admin/fault" >/dev/null
    measure
    [ "$rate" = 0 ] && pace="as fast as read" || pace="$rate bytes a second"
    printf 'linkdesk-cli against an endless reply (%s): exit %s after %s s (budget 10 s); peak RSS %s KiB, %s KiB above a plain get_version (4x the cap: 1024 KiB)\n' \
        "$pace" "$code" "$seconds" "$peak" "$((peak - plain))"
done
