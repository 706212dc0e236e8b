# The tray icon's popup menu, opened through the icon's callback after the login. Uses the
# program's state helpers of pathwise.sh.

# A Win32 popup menu is a top-level window of class "#32768".
tray_menu_shown() { drv windows | tr -d '\r' | grep -q '^#32768 visible=1'; }

tray_menu_opens_with_its_entries() {
    need_login || return 1
    drv wait TFormSiteSurvey 30000 || { e2e_log "no site survey window after the login"; return 1; }
    drv tray right || return 1
    e2e_poll 10 tray_menu_shown || { e2e_log "no popup menu after a right click"; return 1; }
    e2e_shot tray-menu
    # Filling the submenus read the guest network and, over USB, the wireless signal.
    app_logged "action_mode=get_wlc_enabled" || { e2e_log "the signal was not read"; return 1; }
}

run_traymenu_scenarios() {
    scenario "a right click on the tray icon opens the popup menu" tray_menu_opens_with_its_entries
    app_stop
}
