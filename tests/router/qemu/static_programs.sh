#!/usr/bin/env bash
# The shipped router programs, statically linked against musl, run under qemu-mips: ipprobe's
# name test and address search, and guestwatch (see guestwatch_static.py). They reach the
# settings store through the nvram command: the stand-in records each call and keeps the store
# with the static build's file store tool, which is checked here first.
#   static_programs.sh STATIC_ROUTER_DIR STANDIN_DIR
set -uo pipefail
programs=$(cd "${1:?usage: static_programs.sh STATIC_ROUTER_DIR STANDIN_DIR}" && pwd)
standins=$(cd "${2:?usage: static_programs.sh STATIC_ROUTER_DIR STANDIN_DIR}" && pwd)
nvram_program=$programs/common/nvram
ipprobe_program=$programs/ipprobe/ipprobe
guestwatch_program=$programs/guestwatch/guestwatch

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export NVRAM_FILE=$root/nvram.txt ROUTER_ROOT=$root NVRAM_TOOL="qemu-mips $nvram_program"
failures=0
expect() { # what, actual, expected
    if [ "$2" == "$3" ]; then
        echo "ok    $1"
    else
        echo "FAIL  $1: got '$2', expected '$3'"
        failures=$((failures + 1))
    fi
}
nvram() { qemu-mips "$nvram_program" "$@"; }

for program in "$nvram_program" "$ipprobe_program" "$guestwatch_program"; do
    if mips-linux-gnu-readelf -l "$program" | grep -q INTERP; then
        echo "FAIL  $program asks for a dynamic loader"
        failures=$((failures + 1))
    fi
done

nvram set "wl_ssid=home=net"
nvram set "sw_mode=6"
nvram unset "sw_mode"
expect "nvram get" "$(nvram get wl_ssid)" "home=net"
expect "nvram show" "$(nvram show)" "wl_ssid=home=net"
expect "nvram get of a missing key prints nothing" "$(nvram get sw_mode | wc -c)" "0"

# ipprobe, with wget and arping stand-ins first on PATH.
mkdir -p "$root/bin" "$root/tmp" "$root/var/run" "$root/proc" "$root/sys/class/net/eth1"
cat >"$root/bin/arping" <<'ARPING'
#!/bin/sh
echo "$ARPING_LAST_LINE"
ARPING
chmod +x "$root/bin/arping"
echo 1 >"$root/sys/class/net/eth1/carrier"
echo "0A4D0000 FFFFFFFC 0A4D0002" >"$root/proc/br_dhcpSubnet"
nvram set sw_mode=6
nvram set wan_ifname=eth1
nvram set lan_ipaddr=192.168.10.1
nvram set lan_gateway=192.168.10.254
ipprobe() { # wget's last line, arping's last line
    nvram unset ipprobe_stat
    nvram unset tmp_br_ipaddr
    rm -f "$root/nvram.log"
    (cd "$root" && PATH="$root/bin:$standins:$PATH" WGET_LOG="$root/wget.log" \
        NVRAM_LOG="$root/nvram.log" WGET_LAST_LINE="$1" ARPING_LAST_LINE="$2" \
        qemu-mips "$ipprobe_program" >"$root/ipprobe.out")
}
ipprobe "wget: server returned error: HTTP/1.1 404 Not Found" ""
expect "ipprobe name test: status" "$(nvram get ipprobe_stat)" "2"
expect "ipprobe name test: LAN address kept" "$(nvram get tmp_br_ipaddr)" "192.168.10.1"
expect "ipprobe name test: the nvram command's calls" "$(cat "$root/nvram.log")" \
    "$(printf '%s\n' '[get][sw_mode]' '[set][ipprobe_stat=2]' '[get][lan_ipaddr]' \
        '[set][tmp_br_ipaddr=192.168.10.1]' '[get][lan_gateway]' '[set][tmp_br_gateway=192.168.10.254]')"

# Links planted at the output files are replaced, not written through.
echo precious >"$root/victim"
ln -sfn "$root/victim" "$root/tmp/ipprobe.txt"
ln -sfn "$root/victim" "$root/tmp/detectDNS.txt"
ipprobe "wget: bad address" "Received 0 response(s) (0 request(s), 0 broadcast(s))"
expect "ipprobe search: status" "$(nvram get ipprobe_stat)" "2"
expect "ipprobe search: free address" "$(nvram get tmp_br_ipaddr)" "10.77.0.2"
expect "ipprobe search: upstream router" "$(nvram get tmp_br_gateway)" "10.77.0.2"
expect "ipprobe: a planted link is not written through" "$(cat "$root/victim")" "precious"
expect "ipprobe: the output file replaced the link" \
    "$(test -L "$root/tmp/ipprobe.txt" || cat "$root/tmp/ipprobe.txt")" \
    "Received 0 response(s) (0 request(s), 0 broadcast(s))"
ipprobe "wget: bad address" "arping: socket: Operation not permitted"
expect "ipprobe without arping verdict: status" "$(nvram get ipprobe_stat)" "5"

"$(dirname "$0")/guestwatch_static.py" "$guestwatch_program" "$standins" "$root" ||
    failures=$((failures + 1))

exit $((failures > 0))
