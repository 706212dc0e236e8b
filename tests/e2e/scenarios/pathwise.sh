# Pathwise.exe against routersim: the supervisor code dialog, a wrong and the right code, a
# second instance, closing, and the router's adapter going away. Scenarios run in order and
# share the running program; each first brings it into the state it starts from.

APP_STATE=none # none, dialog (the code dialog is up) or loggedin
APP_RUNS=0
APP_BROKEN=0 # once the program failed to come up, later scenarios fail at once
ERROR2_TEXT="The supervisor code is incorrect. Please enter the correct code."
WRONG_CODE=87654321

app_stop() {
    # Wait for the server to be gone: a program started meanwhile would talk to the dying one.
    e2e_wine "$E2E_WINESERVER" -k 2>/dev/null
    e2e_wine "$E2E_WINESERVER" -w 2>/dev/null
    APP_STATE=none
}

app_start() {
    [ $APP_BROKEN = 0 ] || return 1
    app_stop
    APP_RUNS=$((APP_RUNS + 1))
    E2E_APP_LOG=$E2E_WORK/pathwise-$APP_RUNS.log
    local start=$SECONDS
    E2E_WINEDEBUG=-all,+debugstr e2e_wine "$E2E_APP" >"$E2E_APP_LOG" 2>&1 &
    E2E_APP_PID=$!
    drv wait TFormAdministration 60000 || { APP_BROKEN=1; return 1; }
    e2e_log "supervisor code dialog up $((SECONDS - start)) s after start"
    APP_STATE=dialog
}

app_logged() { grep -qF "$1" "$E2E_APP_LOG"; }

enter_code() {
    drv clear TFormAdministration EdtSupervisorCode &&
        drv type TFormAdministration EdtSupervisorCode "$1" &&
        drv expect TFormAdministration EdtSupervisorCode "$1" 3000 &&
        drv click TFormAdministration btnOK
}

need_dialog() { [ "$APP_STATE" = dialog ] || app_start; }

need_login() {
    [ "$APP_STATE" = loggedin ] && return 0
    need_dialog || return 1
    enter_code "$E2E_SUPERVISOR_CODE" && drv gone TFormAdministration 20000 ||
        { e2e_log "the right code did not log in"; return 1; }
    APP_STATE=loggedin
}

supervisor_dialog_appears() {
    app_start || return 1
    e2e_shot supervisor-dialog
    drv text TFormAdministration EdtSupervisorCode >/dev/null &&
        drv text TFormAdministration btnOK >/dev/null
}

# The same dialog at 144 DPI: the layout in dialog units scales with the font.
supervisor_dialog_at_144_dpi() {
    app_stop
    e2e_reg "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d 144
    app_start || return 1
    drv wait TFormAdministration 10000 && e2e_shot supervisor-dialog-144dpi
    local code=$?
    app_stop
    e2e_reg "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d 96
    return $code
}

wrong_code_refused() {
    need_dialog || return 1
    enter_code "$WRONG_CODE" || return 1
    drv contains TFormMesg2 LabMsg1 "$ERROR2_TEXT" 20000 || return 1
    e2e_shot wrong-code
    # The simulator writes its log line once the answer is out: give it a moment.
    e2e_poll 5 e2e_requested POST "/utilitylogin.cgi?supervisor_code=$(printf %s "$WRONG_CODE" | base64)" ||
        { e2e_log "routersim saw no login with the wrong code"; return 1; }
    # The notice goes; the code dialog stays for another try.
    drv click TFormMesg2 btnOK && drv gone TFormMesg2 5000 && drv wait TFormAdministration 5000
}

right_code_logs_in() {
    need_dialog || return 1
    enter_code "$E2E_SUPERVISOR_CODE" && drv gone TFormAdministration 20000 || return 1
    APP_STATE=loggedin
    e2e_shot logged-in
    # The simulator writes its log line once the answer is out: give it a moment.
    e2e_poll 5 e2e_requested POST \
        "/utilitylogin.cgi?supervisor_code=$(printf %s "$E2E_SUPERVISOR_CODE" | base64)" ||
        { e2e_log "routersim saw no login with the right code"; return 1; }
}

# A tray click that opens the site survey window leaves this log line.
TRAY_CLICK_LINE="Show FormSiteSurvey"

tray_clicks() { grep -cF "$TRAY_CLICK_LINE" "$E2E_APP_LOG"; }
more_tray_clicks_than() { [ "$(tray_clicks)" -gt "$1" ]; }

second_instance_hands_over() {
    need_login || return 1
    local before code
    before=$(tray_clicks)
    timeout 60 ip netns exec "$E2E_NS_HOST" env WINEPREFIX="$E2E_PREFIX" DISPLAY="$E2E_X" \
        WINEDEBUG=-all "$E2E_WINE" "$E2E_APP" >"$E2E_WORK/second-instance.log" 2>&1
    code=$?
    [ $code -eq 0 ] || { e2e_log "the second instance ended with $code"; return 1; }
    # The first instance acts as if its tray icon had been clicked.
    e2e_poll 20 more_tray_clicks_than "$before" ||
        { e2e_log "the first instance did not react"; return 1; }
}

closing_logs_out() {
    need_login || return 1
    drv close TFormMain || return 1
    e2e_poll 30 sh -c "! kill -0 $E2E_APP_PID 2>/dev/null" || { e2e_log "still running"; return 1; }
    APP_STATE=none
    e2e_poll 5 e2e_requested POST "/utilityRequest.cgi?action_mode=logout" ||
        { e2e_log "routersim saw no logout"; return 1; }
}

unplugging_noticed() {
    need_login || return 1
    # The router leaves the USB port: its adapter disappears and Windows says devices changed.
    local why
    why=$(ip -n "$E2E_NS_HOST" link del usb0 2>&1) || { e2e_log "usb0 not removed: $why"; return 1; }
    drv devicechange TFormMain 7 >/dev/null || { e2e_log "device change not delivered"; return 1; }
    e2e_poll 20 app_logged "DBT_DEVNODES_CHANGED" || { e2e_log "no device change logged"; return 1; }
    e2e_poll 20 app_logged "GetAdapterInfo1" || { e2e_log "adapters not read again"; return 1; }
    e2e_shot unplugged
}

# A fault rule for routersim's next answers, through its admin endpoint (loopback only).
sim_fault() { e2e_sim_admin POST /admin/fault "$1" >/dev/null; } # json

logins() { grep -cF '"target":"/utilitylogin.cgi' "$E2E_WORK/requests.jsonl"; }
running() { kill -0 "$E2E_APP_PID" 2>/dev/null; }
ERROR1_TEXT="The supervisor code is incorrect. Please enter eight numbers."

enter_on_cancel_does_not_exit() {
    need_dialog || return 1
    # Enter is the dialog's OK whatever has the focus: the empty code is refused, and the
    # focused Cancel must not also end the utility.
    drv clear TFormAdministration EdtSupervisorCode &&
        drv key TFormAdministration btnCancel 13 || return 1
    drv contains TFormMesg2 LabMsg1 "$ERROR1_TEXT" 20000 || return 1
    e2e_shot enter-on-cancel
    drv click TFormMesg2 btnOK && drv gone TFormMesg2 5000 || return 1
    sleep 2
    running && drv wait TFormAdministration 5000 || { e2e_log "the utility ended"; return 1; }
}

enter_twice_during_slow_login() {
    need_dialog || return 1
    local before
    before=$(logins)
    sim_fault '{"kind":"slow","path":"/utilitylogin.cgi","delay_ms":2500,"count":1}' || return 1
    drv clear TFormAdministration EdtSupervisorCode &&
        drv type TFormAdministration EdtSupervisorCode "$E2E_SUPERVISOR_CODE" &&
        drv key TFormAdministration EdtSupervisorCode 13 &&
        drv key TFormAdministration EdtSupervisorCode 13 || return 1
    drv gone TFormAdministration 20000 || return 1
    APP_STATE=loggedin
    sleep 2
    [ "$(logins)" -eq $((before + 1)) ] || { e2e_log "logins: $before before, $(logins) after"; return 1; }
    drv gone TFormMesg3 1000 || { e2e_log "the connection-trouble notice came up"; return 1; }
    e2e_shot enter-twice-slow-login
}

escape_during_slow_start_logs_out() {
    app_start || return 1
    sim_fault '{"kind":"slow","action":"set_host","delay_ms":3000,"count":1}' || return 1
    enter_code "$E2E_SUPERVISOR_CODE" && drv gone TFormAdministration 20000 || return 1
    sleep 1
    # Escape on the main form while the router takes its time over set_host.
    drv key TFormMain EdtEncodeSupervisorCode 27 || return 1
    e2e_poll 30 sh -c "! kill -0 $E2E_APP_PID 2>/dev/null" || { e2e_log "still running"; return 1; }
    APP_STATE=none
    grep -cF 'FormClose)Entering' "$E2E_APP_LOG" | grep -qx 1 || { e2e_log "closed twice"; return 1; }
    # The router logs a request when it answers: the slow set_host the Escape cancelled lands
    # after its delay, whenever that is, so it is left out.
    jq -r 'select(.fault != "slow") | .target' "$E2E_WORK/requests.jsonl" | tail -n 1 |
        grep -qF 'action_mode=logout' ||
        { e2e_log "the last request is not the logout"; tail -n 3 "$E2E_WORK/requests.jsonl"; return 1; }
}

# What a limited instance starts with the runas verb: it makes the change alone, beside the
# running utility, shows no window and tells the outcome by its exit code.
repair_command_line_runs_alone() {
    local app code
    app=$(printf 'Z:%s' "${E2E_APP//\//\\}")
    # Wine has no device driven by this service: nothing changed.
    code=$(drv run "$app" "--repair set-device usb_rndisx on" 30000 | tr -d '\r')
    [ "$code" = 1 ] || { e2e_log "set-device ended with \"$code\""; return 1; }
    # A key id that would reach another registry key is refused before anything is read.
    code=$(drv run "$app" "--repair switch-to-dhcp 0007\\..\\0001 {1}" 30000 | tr -d '\r')
    [ "$code" = 2 ] || { e2e_log "a bad repair ended with \"$code\""; return 1; }
    [ "$(drv windows | tr -d '\r' | grep -c '^TFormMain ')" = 1 ] ||
        { e2e_log "a repair instance opened windows"; return 1; }
}

run_pathwise_scenarios() {
    scenario "the supervisor code dialog appears" supervisor_dialog_appears
    scenario "the supervisor code dialog at 144 DPI" supervisor_dialog_at_144_dpi
    scenario "a wrong code shows SupervisorCode_Error2" wrong_code_refused
    scenario "the right code logs in" right_code_logs_in
    scenario "Enter on a focused Cancel is the dialog's OK and nothing else" \
        enter_on_cancel_does_not_exit
    scenario "Enter twice during a slow login logs in once, no notice" \
        enter_twice_during_slow_login
    scenario "Escape during a slow start-up closes once, logs out, sends nothing after" \
        escape_during_slow_start_logs_out
    scenario "a second instance exits 0 and the first reacts" second_instance_hands_over
    scenario "a repair command line runs alone and tells its outcome" \
        repair_command_line_runs_alone
    scenario "closing logs out" closing_logs_out
    scenario "unplugging is noticed" unplugging_noticed
    app_stop
}
