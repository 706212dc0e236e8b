#!/usr/bin/env bash
# End-to-end tests under Wine: tests/e2e/run.sh BUILD_DIR_X64 BUILD_DIR_NATIVE
# The x64 build folder holds Pathwise.exe and the driver, the native one routersim. Exit code
# 0 all passed, 1 something failed, 77 skipped (with the reason on the last line).
# Screenshots and logs go to BUILD_DIR_X64/e2e-results/. E2E_ONLY (an extended regular expression)
# runs only the scenarios whose names match it.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib/harness.sh"

[ $# -eq 2 ] || { echo "usage: $0 BUILD_DIR_X64 BUILD_DIR_NATIVE" >&2; exit 2; }
x64=$(cd "$1" && pwd) || exit 2
native=$(cd "$2" && pwd) || exit 2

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

E2E_WORK=$x64/e2e-results
rm -rf "$E2E_WORK"
mkdir -p "$E2E_WORK"
trap e2e_teardown EXIT

drv() { e2e_wine "$E2E_DRIVER" "$@"; }

declare -a results
failed=0
scenario() { # name function
    [ -z "${E2E_ONLY:-}" ] || echo "$1" | grep -qE "$E2E_ONLY" || return 0
    local start=$SECONDS
    e2e_log "--- $1"
    if "$2"; then
        results+=("PASS  $1 ($((SECONDS - start)) s)")
    else
        results+=("FAIL  $1 ($((SECONDS - start)) s)")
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
. "$here/scenarios/survey.sh"
run_probe_scenarios
if [ -z "$E2E_APP" ] || [ -z "$E2E_ROUTERSIM" ]; then
    results+=("FAIL  Pathwise.exe ($x64) or routersim ($native) is not built")
    failed=1
elif e2e_start_routersim "$E2E_ROUTERSIM"; then
    run_language_scenarios
    # The Wi-Fi runs need the router on USB, which the last Pathwise scenario unplugs.
    run_wifi_scenarios
    run_survey_scenarios
    run_pathwise_scenarios
else
    results+=("FAIL  routersim did not start (see $E2E_WORK/routersim.err)")
    failed=1
fi
run_installer_scenarios

echo
printf '%s\n' "${results[@]}"
e2e_log "screenshots and logs in $E2E_WORK; whole run $((SECONDS - start)) s"
exit $failed
