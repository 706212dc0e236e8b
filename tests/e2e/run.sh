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
    E2E_REMARKS="Z:${E2E_WORK//\//\\}\\remarks.txt" e2e_wine "$E2E_DRIVER" "$@"
    local code=$?
    ((code <= 1)) || e2e_log "the driver's $1 ended with status $code" >&2
    return $code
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
