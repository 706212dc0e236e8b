# The harness proves itself on e2e-probe, a small program on the kit's Win32 backend: the
# driver finds its windows and controls by name, and what it types and clicks reaches the
# model and comes back on screen.

probe_start() {
    e2e_wine "$E2E_PROBE" >"$E2E_WORK/probe.log" 2>&1 &
    E2E_PROBE_PID=$!
    drv wait TFormProbe 30000
}

probe_controls() {
    local start=$SECONDS
    probe_start || return 1
    e2e_log "probe window up in $((SECONDS - start)) s"
    e2e_shot probe
    # The key filter lets digits through and the maximum length stops at four.
    drv type TFormProbe EdtCode "12a34567" && drv expect TFormProbe EdtCode "1234" 3000 &&
        drv click TFormProbe btnCopy && drv expect TFormProbe LabEcho "echo 1234" 3000 &&
        drv expect TFormProbe LabLeft "left 1234" 3000 &&
        drv dump TFormProbe | head -1 | grep -q 'topmost=0' &&
        drv click TFormProbe CheckOption && drv expect TFormProbe LabOption "on" 3000 &&
        drv select TFormProbe cbChoice 2 && drv expect TFormProbe LabChoice "chose gamma" 3000 &&
        [ "$(drv rows TFormProbe ListViewRows | tr -d '\r')" = "$(printf 'one\t1\ntwo\t2')" ] &&
        drv expect TFormProbe LabWorker "worker posted" 3000 &&
        drv contains TFormProbe LabTicks "ticks " 3000
}

probe_messages_and_modal() {
    # The application's hook answers WM_DEVICECHANGE.
    [ "$(drv devicechange TFormProbe 0x8004 | tr -d '\r')" = 1 ] &&
        drv expect TFormProbe LabDevice "device 0x8004" 3000 || return 1
    # A modal dialog disables its owner, timers keep running, OK ends it with its result.
    local before
    before=$(drv text TFormProbe LabTicks)
    drv click TFormProbe btnModal && drv wait TFormProbeDialog 5000 || return 1
    e2e_shot probe-modal
    drv dump TFormProbe | head -1 | grep -q 'enabled=0' || { e2e_log "owner not disabled"; return 1; }
    e2e_poll 5 test "$(drv text TFormProbe LabTicks)" != "$before" || { e2e_log "timers stopped"; return 1; }
    drv click TFormProbeDialog btnOk && drv expect TFormProbe LabModal "result 1" 5000 &&
        drv dump TFormProbe | head -1 | grep -q 'enabled=1'
}

probe_box_during_exchange() {
    # A timer starts an 8 s exchange under an open message box; Enter pressed meanwhile closes
    # the box once the exchange is over, and is not lost.
    drv click TFormProbe btnBoxDuringExchange && drv wait '#32770' 5000 || return 1
    drv expect TFormProbe LabBox "exchange running" 5000 || return 1
    drv boxkey 13 || return 1
    # Still up and the exchange still running: the key waits in the queue. Checked before the
    # screenshot, which can take seconds of the exchange's 8 on a loaded machine.
    drv expect TFormProbe LabBox "exchange running" 100 && drv wait '#32770' 100 ||
        { e2e_log "the key was not pressed during the exchange"; return 1; }
    e2e_shot probe-box-during-exchange
    drv contains TFormProbe LabBox "box answered 1" 15000 ||
        { e2e_log "box: $(drv text TFormProbe LabBox)"; return 1; }
    e2e_log "probe: $(drv text TFormProbe LabBox)"
    drv gone '#32770' 3000
}

probe_charset_reaches_the_fonts() {
    drv click TFormProbe btnCharset && drv expect TFormProbe LabCharset "charset 128" 5000
}

# The last fill's two figures (the fill, the paint after it) as "FILL PAINT".
probe_fill_times() {
    drv text TFormProbe LabFill | tr -d '\r' |
        sed -n 's/^press [0-9]*: fill \([0-9.]*\) ms, paint \([0-9.]*\) ms$/\1 \2/p'
}

# Fills a list view with 64 rows of 6 cells, cell by cell in one batch, twice (the first fill
# also pays for the list's first use), and prints the UI time the probe measured. The figures
# are printed, not judged; the rows must all be there.
probe_list_fill() {
    local first second rows last
    drv click TFormProbe btnFill && drv contains TFormProbe LabFill "press 1:" 10000 || return 1
    first=$(probe_fill_times)
    drv click TFormProbe btnFill && drv contains TFormProbe LabFill "press 2:" 10000 || return 1
    second=$(probe_fill_times)
    rows=$(drv rows TFormProbe ListViewFill | tr -d '\r')
    last=$(printf '63.%s\t' 0 1 2 3 4 5)
    if [ "$(printf '%s\n' "$rows" | wc -l)" != 64 ] ||
        [ "$(printf '%s\n' "$rows" | tail -1)" != "${last%$'\t'}" ]; then
        e2e_log "the list view shows $(printf '%s\n' "$rows" | wc -l) rows, the last:" \
            "$(printf '%s\n' "$rows" | tail -1)"
        return 1
    fi
    echo "list fill 64x6: ${second% *} ms (goal under 30 ms; paint after it ${second#* } ms;" \
        "first fill ${first% *} ms, paint ${first#* } ms; load $(cut -d' ' -f1 /proc/loadavg))"
    e2e_shot probe-list-fill
}

probe_close() {
    drv close TFormProbe && e2e_poll 10 sh -c "! kill -0 $E2E_PROBE_PID 2>/dev/null"
}

run_probe_scenarios() {
    if [ -z "$E2E_PROBE" ]; then
        results+=("FAIL  e2e-probe.exe is not built")
        failed=1
        return
    fi
    scenario "probe: the driver finds, types and clicks; input reaches the model" probe_controls
    scenario "probe: message hook, modal dialog disables its owner" probe_messages_and_modal
    scenario "probe: Enter in a message box during an exchange is kept" probe_box_during_exchange
    scenario "probe: a form's character set reaches its controls' fonts" \
        probe_charset_reaches_the_fonts
    scenario "probe: a list view fills 64 rows in one batch" probe_list_fill
    scenario "probe: closing the main form ends the program" probe_close
}
