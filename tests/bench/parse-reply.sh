#!/bin/sh
# Prints how long the reply parser takes for 256 KiB replies of each kind (goal: under 10 ms).
#   tests/bench/parse-reply.sh [BUILD_DIR]
set -eu
build=${1:-build/native}
bench=$(find "$build" -type f -name parse_reply_bench -perm -u+x | head -n 1)
if [ -z "$bench" ]; then
    echo "parse-reply: build parse_reply_bench in $build first" >&2
    exit 1
fi
"$bench"
