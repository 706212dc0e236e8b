# Guests waiting for the Internet and the utility version check, against routersim: the waiting
# guest's approval pop-up at the corner after login, Approve answering the router, two pop-ups
# stacked and re-stacked when one closes, and the upgrade question of a router that carries a
# newer utility. Uses the helpers of pathwise.sh and sim_state of survey.sh.

CAFE_MAC=00:1D:0F:B0:00:02
CAFE_SENTENCE="Café tablet wants to connect to the Internet."
# The default guests with the tablet waiting again.
CAFE_WAITING='[{"name":"Anna phone","mac":"00:1D:0F:B0:00:01","code":1,"waiting":false},
 {"name":"Caf&#233; tablet","mac":"00:1D:0F:B0:00:02","code":0,"waiting":true},
 {"name":"Blocked laptop","mac":"00:1D:0F:B0:00:03","code":2,"waiting":false}]'
TWO_WAITING='[{"name":"Laptop","mac":"00:1D:0F:B0:00:04","code":0,"waiting":true},
 {"name":"Phone","mac":"00:1D:0F:B0:00:05","code":0,"waiting":true}]'

# The approval pop-ups on screen, one "left,top" a line, ordered by top.
popup_places() {
    drv windows | tr -d '\r' | grep '^TFormApproveNotice visible=1 ' |
        sed -n 's/.* at=\([-0-9]*\),\([-0-9]*\),.*/\1,\2/p' | sort -t, -k2 -n
}
popups_shown() { [ "$(popup_places | wc -l)" -eq "$1" ]; }
placed_at() { [ "$(popup_places)" = "$1" ]; }

guest_pops_up_and_approve_answers() {
    app_stop
    sim_state "{\"router\":{\"popup_enabled\":1,\"guests\":$CAFE_WAITING}}" || return 1
    need_login || return 1
    # The waiting guests are polled every 6 s once the host session has started it.
    drv wait TFormApproveNotice 30000 || { e2e_log "no approval pop-up"; return 1; }
    drv expect TFormApproveNotice LabApproveNoticeMsg1 "$CAFE_SENTENCE" 3000 ||
        { e2e_log "pop-up reads: $(drv text TFormApproveNotice LabApproveNoticeMsg1)"; return 1; }
    drv dump TFormApproveNotice | head -1 | grep -q 'topmost=1' ||
        { e2e_log "the pop-up does not stay on top"; return 1; }
    e2e_log "pop-up at $(popup_places)"
    e2e_shot guest-popup
    drv click TFormApproveNotice btnApprove && drv gone TFormApproveNotice 10000 || return 1
    e2e_poll 10 e2e_requested POST "/utilityRequest.cgi?action_mode=set_notification&notification_count=1&notification1=$CAFE_MAC,1" ||
        { e2e_log "routersim saw no approval"; return 1; }
    e2e_shot guest-approved
}

two_guests_stack_and_restack() {
    need_login || return 1
    sim_state "{\"router\":{\"popup_enabled\":1,\"guests\":$TWO_WAITING}}" || return 1
    e2e_poll 30 popups_shown 2 || { e2e_log "pop-ups: $(popup_places | tr '\n' ' ')"; return 1; }
    local places lower upper
    places=$(popup_places)
    upper=$(sed -n 1p <<<"$places")
    lower=$(sed -n 2p <<<"$places")
    e2e_log "stacked at $upper above $lower"
    [ "${upper%,*}" = "${lower%,*}" ] && [ "${upper#*,}" -lt "${lower#*,}" ] ||
        { e2e_log "not stacked one above the other"; return 1; }
    e2e_shot guests-stacked
    # Closing one counts as Ignore; the one left takes the first place, the lower one.
    drv close TFormApproveNotice || return 1
    e2e_poll 10 popups_shown 1 || return 1
    e2e_poll 5 placed_at "$lower" || { e2e_log "left at $(popup_places), not $lower"; return 1; }
    e2e_shot guests-restacked
    grep -F 'action_mode=set_notification' "$E2E_WORK/requests.jsonl" | grep -F ',4"' >/dev/null ||
        { e2e_log "routersim saw no Ignore"; return 1; }
    drv close TFormApproveNotice && e2e_poll 10 popups_shown 0
}

newer_utility_asks_to_upgrade() {
    app_stop
    sim_state '{"router":{"popup_enabled":0,"versions":{"utilityver":"1.0.10.0"}}}' || return 1
    e2e_reg "HKLM\\$E2E_SETTINGS_KEY" /v Version /d 1.0.9.0
    need_login || return 1
    drv contains TFormMesg2 LabMsg1 "Please upgrade the utility for all available features." 30000 ||
        { e2e_log "no upgrade question"; return 1; }
    drv dump TFormMesg2 | head -1 | grep -qF '"Upgrade utility"' ||
        { e2e_log "caption: $(drv dump TFormMesg2 | head -1)"; return 1; }
    e2e_shot upgrade-question
    app_logged "CheckVersion - CurrentUtilityVer:1.0.9.0" || { e2e_log "no version logged"; return 1; }
    # No: the tray menu offers the upgrade just before Exit (the screenshot shows it; the menu's
    # items cannot be read from another process under Wine).
    drv click TFormMesg2 btnNo && drv gone TFormMesg2 5000 || return 1
    drv tray right && e2e_poll 10 tray_menu_shown || { e2e_log "no tray menu"; return 1; }
    e2e_shot upgrade-menu-entry
    app_stop
    e2e_reg "HKLM\\$E2E_SETTINGS_KEY" /v Version /d ""
    sim_state '{"router":{"popup_enabled":1,"versions":{"utilityver":"1.0.0.5"}}}'
}

run_guest_scenarios() {
    scenario "a waiting guest pops up at the corner, Approve answers and it goes" \
        guest_pops_up_and_approve_answers
    scenario "two waiting guests stack, closing one re-stacks the other" \
        two_guests_stack_and_restack
    scenario "a router with a newer utility asks to upgrade" newer_utility_asks_to_upgrade
    app_stop
}
