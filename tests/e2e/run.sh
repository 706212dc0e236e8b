#!/usr/bin/env bash
# End-to-end tests under Wine: tests/e2e/run.sh BUILD_DIR_X64 BUILD_DIR_NATIVE [[-]GROUP...]
# The x64 build folder holds Pathwise.exe and the driver, the native one routersim. GROUPs
# (probe, languages, wifi, survey, traymenu, advanced, firmware, layout, pathwise, guests,
# installer) run only those; none runs all but firmware and layout; -GROUP leaves that one out. Exit code
# 0 all passed, 1 something failed, 77 skipped (with the reason on the last line).
# Screenshots and logs go to BUILD_DIR_X64/e2e-results/.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib/harness.sh"

[ $# -ge 2 ] || { echo "usage: $0 BUILD_DIR_X64 BUILD_DIR_NATIVE [[-]GROUP...]" >&2; exit 2; }
x64=$(cd "$1" && pwd) || exit 2
native=$(cd "$2" && pwd) || exit 2
chosen=" " left_out=" "
for group in "${@:3}"; do
    if [[ $group == -* ]]; then left_out+="${group#-} "; else chosen+="$group "; fi
done
# Groups that run only when named: the firmware update leaves the router and the prefix in a
# state the later groups of a full run do not expect yet.
named() { [[ "$chosen" == *" $1 "* ]]; }
wanted() { [[ "$left_out" != *" $1 "* ]] && { [ "$chosen" = " " ] || named "$1"; }; }

reason=$(e2e_missing)
if [ -n "$reason" ]; then
    echo "e2e: skipped: $reason"
    exit 77
fi

find_built() { find "$1" -name "$2" -type f -print -quit 2>/dev/null; }
E2E_DRIVER=$(find_built "$x64" e2e-driver.exe)
E2E_PROBE=$(find_built "$x64" e2e-probe.exe)
E2E_APP=$(find_built "$x64" Pathwise.exe)
E2E_ROUTERSIM=$(find_built "$native" routersim)
E2E_SETUP=$(find_built "$x64" PathwiseSetup.exe)
E2E_WLANAPI=$(find_built "$x64" wlanapi.dll)
[ -n "$E2E_DRIVER" ] || { echo "e2e: e2e-driver.exe is not built in $x64"; exit 1; }

# E2E_RESULTS: another folder, for a run beside the main one.
E2E_WORK=${E2E_RESULTS:-$x64/e2e-results}
rm -rf "$E2E_WORK"
mkdir -p "$E2E_WORK"
trap e2e_teardown EXIT

# The driver also writes its complaints to the remarks file. A status above 1 (a command it does
# not know, or Wine's or the system's own) comes with no complaint, so the log names it.
drv() {
    local code
    if [ "$1" != run ] && [ -z "${E2E_WINEDEBUG:-}" ] && drv_serving; then
        drv_served "$@"
    else
        drv_alone "$@"
    fi
    code=$?
    ((code <= 1)) || e2e_log "the driver's $1 ended with status $code" >&2
    return $code
}
drv_alone() { E2E_REMARKS=$(drv_remarks) e2e_wine "$E2E_DRIVER" "$@"; }
drv_remarks() { echo "Z:${E2E_WORK//\//\\}\\remarks.txt"; }

# A Wine process per command costs more processor time than most commands, so one driver serves
# them all through a pair of FIFOs. It ends with the Wine server; the next command from the
# run's own shell starts it again, with the environment of that moment, as a process of its own
# would have had. A command with a Wine trace of its own, one from a subshell while no driver
# serves, and `run`, whose program takes the caller's environment, still run alone.
drv_serving() {
    [ -n "${E2E_DRIVER_PID:-}" ] && kill -0 "$E2E_DRIVER_PID" 2>/dev/null && return 0
    ((BASH_SUBSHELL == 0)) || return 1
    drv_stop_serving
    local in=$E2E_WORK/driver.in out=$E2E_WORK/driver.out
    rm -f "$in" "$out"
    mkfifo "$in" "$out" || return 1
    E2E_REMARKS=$(drv_remarks) e2e_wine "$E2E_DRIVER" serve <"$in" >"$out" 2>>"$E2E_WORK/driver.err" &
    E2E_DRIVER_PID=$!
    exec {E2E_DRIVER_IN}>"$in" {E2E_DRIVER_OUT}<"$out"
}
drv_stop_serving() {
    [ -z "${E2E_DRIVER_IN:-}" ] || exec {E2E_DRIVER_IN}>&- {E2E_DRIVER_OUT}<&-
    unset E2E_DRIVER_IN E2E_DRIVER_OUT E2E_DRIVER_PID
}
# The request (word count and words, each ended by a NUL), then the reply's lines up to the one
# that carries the status. A served command waits a minute at most; a driver silent for five is
# taken for gone.
drv_served() {
    # A subshell writes, so that a driver gone meanwhile ends it, not the run, with SIGPIPE.
    (printf '%s\0' "$#" "$@" >&"$E2E_DRIVER_IN") 2>/dev/null || { drv_alone "$@"; return; }
    # The whole reply is read before any of it is passed on: a reader that has seen enough
    # (grep -q) must not leave the rest for the next command. Like the driver's own output, it
    # goes unseen by a reader that has gone, without failing the command.
    local line reply=()
    while IFS= read -r -t 300 -u "$E2E_DRIVER_OUT" line; do
        if [[ $line == $'\x1e'* ]]; then
            ((${#reply[@]} == 0)) || (printf '%s\n' "${reply[@]}") 2>/dev/null
            line=${line#?}
            return "${line%$'\r'}"
        fi
        reply+=("$line")
    done
    e2e_log "the driver stopped answering during $1" >&2
    pkill -P "$E2E_DRIVER_PID" 2>/dev/null
    kill "$E2E_DRIVER_PID" 2>/dev/null
    return 3
}

declare -a results
failed=0
last_remark() { tail -n 1 "$E2E_WORK/remarks.txt" 2>/dev/null; }
scenario() { # name function
    local start=$SECONDS
    e2e_log "--- $1"
    if "$2"; then
        results+=("PASS  $1 ($((SECONDS - start)) s)")
    else
        local code=$? why
        why=$(last_remark)
        [[ "$why" == "--- "* ]] && why="no reason given"
        results+=("FAIL  $1 ($((SECONDS - start)) s, exit $code): $why")
        failed=1
    fi
}

start=$SECONDS
e2e_setup || exit 1
e2e_log "network, display $E2E_X and a fresh prefix ready in $((SECONDS - start)) s" \
    "(wineboot and registry: $E2E_PREFIX_SECONDS s)"

. "$here/scenarios/probe.sh"
. "$here/scenarios/pathwise.sh"
. "$here/scenarios/installer.sh"
. "$here/scenarios/languages.sh"
. "$here/scenarios/wifi.sh"
. "$here/scenarios/guests.sh"
. "$here/scenarios/survey.sh"
. "$here/scenarios/traymenu.sh"
. "$here/scenarios/advanced.sh"
. "$here/scenarios/firmware.sh"
. "$here/scenarios/layout.sh"
wanted probe && run_probe_scenarios
if ! wanted languages && ! wanted wifi && ! wanted guests && ! wanted survey &&
    ! wanted traymenu && ! wanted advanced && ! wanted firmware && ! wanted pathwise &&
    ! named layout; then
    :
elif [ -z "$E2E_APP" ] || [ -z "$E2E_ROUTERSIM" ]; then
    results+=("FAIL  Pathwise.exe ($x64) or routersim ($native) is not built")
    failed=1
elif e2e_start_routersim "$E2E_ROUTERSIM"; then
    wanted languages && run_language_scenarios
    # The Wi-Fi and guest runs need the router on USB, which the last Pathwise scenario
    # unplugs.
    wanted wifi && run_wifi_scenarios
    wanted guests && run_guest_scenarios
    wanted survey && run_survey_scenarios
    wanted traymenu && run_traymenu_scenarios
    wanted advanced && run_advanced_scenarios
    named firmware && run_firmware_scenarios
    named layout && run_layout_scenarios
    wanted pathwise && run_pathwise_scenarios
else
    results+=("FAIL  routersim did not start (see $E2E_WORK/routersim.err)")
    failed=1
fi
wanted installer && run_installer_scenarios

echo
printf '%s\n' "${results[@]}"
e2e_log "screenshots and logs in $E2E_WORK; whole run $((SECONDS - start)) s"
exit $failed
