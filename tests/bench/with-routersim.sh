# Sourced by the benchmarks: finds linkdesk-cli and routersim in $build, starts routersim on a
# free loopback port and sets $cli, $work (a scratch folder) and $base ("http://ADDR:PORT");
# both go away when the script ends. $bench names the script in messages.
cli=$(find "$build" -type f -name linkdesk-cli -perm -u+x | head -n 1)
sim=$(find "$build" -type f -name routersim -perm -u+x | head -n 1)
if [ -z "$cli" ] || [ -z "$sim" ]; then
    echo "$bench: build linkdesk-cli and routersim in $build first" >&2
    exit 1
fi

work=$(mktemp -d)
simpid=
cleanup() {
    if [ -n "$simpid" ]; then kill "$simpid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

"$sim" --listen 127.0.0.1:0 >"$work/ready" 2>"$work/sim.err" &
simpid=$!
base=
for _ in $(seq 50); do
    base=$(sed -n 's/^routersim ready \(http:[^ ]*\).*/\1/p' "$work/ready")
    [ -n "$base" ] && break
    sleep 0.1
done
if [ -z "$base" ]; then
    echo "$bench: routersim did not start" >&2
    cat "$work/sim.err" >&2
    exit 1
fi
