# The tray icon's popup menu, opened through the icon's callback after the login. Uses the
# program's state helpers of pathwise.sh.

# Win32 popup menus are windows of this class.
MENU_CLASS="#32768"

tray_menu_opens_with_its_entries() {
    need_login || return 1
    drv wait TFormSiteSurvey 30000 || { e2e_log "no site survey window after the login"; return 1; }
    drv tray right || return 1
    drv wait "$MENU_CLASS" 10000 || { e2e_log "no popup menu after a right click"; return 1; }
    e2e_shot tray-menu
}

run_traymenu_scenarios() {
    scenario "a right click on the tray icon opens the popup menu" tray_menu_opens_with_its_entries
    app_stop
}
