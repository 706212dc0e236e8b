#!/bin/sh
# How much linkdesk-cli costs over curl for the same command on loopback:
# `linkdesk-cli --token T get_private` against curl posting the same request to routersim.
# Prints the figures and the median ratio; asserts nothing.
#   tests/bench/cli-vs-curl.sh [BUILD_DIR] [RUNS]
set -eu

build=${1:-build/native}
runs=${2:-20}
bench=cli-vs-curl
. "$(dirname "$0")/with-routersim.sh"
router=${base#http://}
token=$("$cli" --router "$router" --code 12345678 login)
url="$base/utilityRequest.cgi?action_mode=get_private"

# A one-shot command ends as soon as the router cannot be reached (no 5 s cool-down).
start_ns=$(date +%s%N)
"$cli" --router 127.0.0.1:1 --token "$token" get_state >/dev/null 2>&1 || true
echo "linkdesk-cli against a closed port: $((($(date +%s%N) - start_ns) / 1000000)) ms until it fails"

echo "linkdesk-cli vs curl, get_private on $router, $runs runs each"
if command -v farm-bench >/dev/null 2>&1; then
    farm-bench -n "$runs" \
        --vs "curl -s -o /dev/null --http1.0 -X POST -H 'Cookie: $token' -H 'Content-Length: 0' $url" \
        -- "$cli" --router "$router" --token "$token" get_private
    exit 0
fi

# Without farm-bench: wall time of each run in microseconds, medians and their ratio.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
now_us() { echo $(($(date +%s%N) / 1000)); }
for i in $(seq "$runs"); do
    start=$(now_us)
    "$cli" --router "$router" --token "$token" get_private >/dev/null
    echo $(($(now_us) - start)) >>"$work/cli"
    start=$(now_us)
    curl -s -o /dev/null --http1.0 -X POST -H "Cookie: $token" -H 'Content-Length: 0' "$url"
    echo $(($(now_us) - start)) >>"$work/curl"
done
cli_median=$(median <"$work/cli")
curl_median=$(median <"$work/curl")
echo "linkdesk-cli median: $cli_median us"
echo "curl median:         $curl_median us"
awk -v a="$cli_median" -v b="$curl_median" 'BEGIN { printf "median ratio cli/curl: %.2f\n", a / b }'
