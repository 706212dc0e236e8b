# The site survey window against routersim: it opens after the login at the taskbar corner with
# the simulator's networks, follows the router's uplink, and closes at once (as does the utility)
# while the router answers nothing. Uses the program's state helpers of pathwise.sh.

# A JSON merge patch over routersim's state.
sim_state() { e2e_sim_admin POST /admin/state "$1" >/dev/null; }

survey_rows() { drv rows TFormSiteSurvey WirelessListView | tr -d '\r'; }
survey_listed() { [ -n "$(survey_rows)" ]; }

need_survey() {
    need_login && drv wait TFormSiteSurvey 30000 && e2e_poll 30 survey_listed
}

# The simulator's networks that the list shows (802.1X kinds never), names cut to 32.
listable_networks() {
    e2e_sim_admin GET /admin/state |
        jq -r '.router.networks[] | select([.auth] | inside([5,7,8,9]) | not) | .ssid' | cut -c1-32
}

survey_opens_at_the_taskbar_corner() {
    need_login || return 1
    drv wait TFormSiteSurvey 30000 || { e2e_log "no site survey window after the login"; return 1; }
    e2e_poll 30 survey_listed || { e2e_log "no networks listed"; return 1; }
    e2e_shot site-survey
    local shown expected
    shown=$(survey_rows | cut -f1)
    expected=$(listable_networks)
    [ "$shown" = "$expected" ] ||
        { e2e_log "listed: $(echo $shown); the simulator has: $(echo $expected)"; return 1; }
    # The virtual desktop is 1024 x 768 with its taskbar at the bottom: the window's bottom right
    # corner sits 15 pixels from the right edge, just above the taskbar.
    local left top right bottom
    read -r left top right bottom < <(drv rect TFormSiteSurvey | tr -d '\r')
    e2e_log "site survey window at $left,$top - $right,$bottom"
    [ "$right" -ge 990 ] && [ "$right" -le 1024 ] && [ "$bottom" -ge 680 ] && [ "$bottom" -le 768 ] ||
        { e2e_log "not at the bottom right corner"; return 1; }
    app_logged "Show FormSiteSurvey" || { e2e_log "no tray click logged"; return 1; }
}

survey_at_144_dpi() {
    app_stop
    e2e_reg "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d 144
    need_survey && e2e_shot site-survey-144dpi
    local code=$?
    app_stop
    e2e_reg "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d 96
    return $code
}

# The survey window polls the link state every 2 s; an exchange takes a little more.
LINK_PERIOD_MS=3000

survey_follows_the_uplink() {
    need_survey || return 1
    sim_state '{"router":{"wan_state":1}}'
    drv expect TFormSiteSurvey LabConnectInternet "Ethernet" $LINK_PERIOD_MS &&
        drv expect TFormSiteSurvey GroupBoxWireless "Connection Status" 1000 ||
        { sim_state '{"router":{"wan_state":0}}'; return 1; }
    e2e_shot site-survey-ethernet
    sim_state '{"router":{"wan_state":0}}'
    drv expect TFormSiteSurvey GroupBoxWireless "Wireless Network Connection" $LINK_PERIOD_MS ||
        return 1
    # Back on Wi-Fi the window scans again by itself.
    e2e_poll 30 survey_listed || { e2e_log "the list did not come back"; return 1; }
    e2e_shot site-survey-wireless-again
}

site_survey_polls() { grep -c 'action_mode=get_site_survey_state' "$E2E_WORK/requests.jsonl"; }

# A router that takes the scan and then answers nothing: Escape on the site survey window and
# Exit in the tray menu are timed while exchanges hang (goals: under 200 ms and under 1 s). The
# figures are printed, not judged; the window must go and the utility must end.
survey_closes_while_the_router_is_silent() {
    need_survey || return 1
    # The scan never finishes, so the window keeps asking for its progress.
    sim_state '{"settings":{"scan_polls":0}}'
    local polls
    polls=$(site_survey_polls)
    drv click TFormSiteSurvey btnSiteSurvey || return 1
    e2e_poll 20 eval '[ "$(site_survey_polls)" -gt "$polls" ]' ||
        { e2e_log "the rescan was not polled"; return 1; }
    sim_fault '{"kind":"silent","path":"/utilityRequest.cgi"}' || return 1
    sleep 1.5 # the next poll goes out and hangs
    e2e_shot site-survey-silent-router
    local escape ended
    escape=$(drv closetime TFormSiteSurvey 15000 | tr -d '\r') ||
        { e2e_log "the window did not close: $escape"; return 1; }
    echo "$escape" >"$E2E_WORK/survey-escape.txt"
    e2e_log "Escape to the site survey window gone, router silent: $escape"
    drv tray right || return 1
    ended=$(drv exittime 60000 | tr -d '\r') || { e2e_log "the utility did not end: $ended"; return 1; }
    echo "$ended" >"$E2E_WORK/tray-exit.txt"
    e2e_log "tray menu Exit to the utility ended, router silent: $ended"
    e2e_sim_admin DELETE /admin/faults >/dev/null
    sim_state '{"settings":{"scan_polls":3}}'
    app_stop
}

# The list's row (from 0) of a network, or nothing.
row_of() { survey_rows | cut -f1 | grep -nxF "$1" | cut -d: -f1 | awk '{print $1 - 1}'; }
marked_connected() { survey_rows | grep -q "^$1	Connected"; }

enter_key() { # key
    drv clear TFormConnectKey EdtConnectKey &&
        drv type TFormConnectKey EdtConnectKey "$1" &&
        drv expect TFormConnectKey EdtConnectKey "$1" 3000 &&
        drv click TFormConnectKey btnConnectKeyOK
}

survey_joins_with_the_right_key_after_a_wrong_one() {
    need_survey || return 1
    local row
    row=$(row_of OfficeWpa2)
    [ -n "$row" ] || { e2e_log "OfficeWpa2 is not listed"; return 1; }
    drv row TFormSiteSurvey WirelessListView "$row" && sleep 1 &&
        drv click TFormSiteSurvey btnConnect || return 1
    drv wait TFormConnectKey 10000 || { e2e_log "no key prompt"; return 1; }
    e2e_shot key-prompt
    enter_key "not-the-key" || return 1
    drv expect TFormConnectKey LabConnectKeyMsg1 "Network Security Key Mismatch" 30000 || return 1
    e2e_shot key-mismatch
    enter_key "wpa2-secret" || return 1
    e2e_poll 30 marked_connected OfficeWpa2 || { e2e_log "not marked connected"; return 1; }
    drv expect TFormSiteSurvey btnConnect "Disconnect" 5000 || return 1
    e2e_shot connected
    drv click TFormSiteSurvey btnConnect || return 1
    drv expect TFormSiteSurvey LabConnectInternet "Not connected" 15000 || return 1
    drv expect TFormSiteSurvey btnConnect "Connect" 5000 || return 1
    ! marked_connected OfficeWpa2 || { e2e_log "still marked connected"; return 1; }
    e2e_shot disconnected
}

run_survey_scenarios() {
    scenario "after the login the site survey window lists the networks at the taskbar corner" \
        survey_opens_at_the_taskbar_corner
    scenario "the site survey window at 144 DPI" survey_at_144_dpi
    scenario "the uplink switched to Ethernet and back shows within one link period" \
        survey_follows_the_uplink
    scenario "a wrong key brings the mismatch prompt, the right one connects, Disconnect leaves" \
        survey_joins_with_the_right_key_after_a_wrong_one
    scenario "with a silent router Escape closes the window and Exit ends the utility at once" \
        survey_closes_while_the_router_is_silent
    app_stop
}
