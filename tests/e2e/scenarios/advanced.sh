# The advanced settings window against routersim, opened from the site survey window as a user
# does: every setting read when it opens, its pages, a change sent and still there when the
# window opens again. Uses the helpers of pathwise.sh and guests.sh.

# The page control's tabs while the router reaches the Internet over Wi-Fi (no Ethernet WAN
# tab), and the name each screenshot takes.
ADVANCED_TABS=(wireless guest-access guest-management mac-clone profiles administration mode)
# A control each of those pages shows.
ADVANCED_TAB_CONTROLS=(btnEditPrivate btnEditAccessCode btnApprove btnMacClone btnAdd btnCheck
    LabEthRouter)

advanced_open() {
    drv wait TFormSiteSurvey 30000 || { e2e_log "no site survey window"; return 1; }
    drv click TFormSiteSurvey btnAdvancedSettings || return 1
    drv wait TFormAdvanced 20000 || { e2e_log "the advanced window did not open"; return 1; }
}

# Picks a tab until a control of its page shows: a tab picked while the window is still opening
# gives way to the page the opening asked for. Once the opening has ended, a shorter pause
# (seconds) will do.
advanced_show_tab() { # index control [pause]
    local shown=""
    for _ in $(seq 40); do
        drv tab TFormAdvanced PageControlAdvanced "$1" || return 1
        sleep "${3:-0.5}"
        shown=$(drv state TFormAdvanced "$2" | tr -d '\r')
        [[ "$shown" == *"visible=1"* ]] && return 0
    done
    e2e_log "tab $1 does not show $2: $shown"
    return 1
}

# A dialog opened by a button of a page, the window opened first when it is not.
advanced_enabled() { [[ "$(drv state TFormAdvanced "$1" | tr -d '\r')" == *"enabled=1"* ]]; }

advanced_dialog() { # tab button dialog
    need_login || return 1
    drv wait TFormAdvanced 1000 || advanced_open || return 1
    advanced_show_tab "$1" "$2" || return 1
    # The opening's reads keep the page's buttons disabled until they end.
    e2e_poll 30 advanced_enabled "$2" || { e2e_log "$2 stays disabled"; return 1; }
    drv click TFormAdvanced "$2" && drv wait "$3" 10000
}

# The OK of the message dialog that reports a change.
advanced_saved() {
    drv wait TFormMesg2 30000 || { e2e_log "no outcome of the change"; return 1; }
    drv expect TFormMesg2 LabMsg1 "Changes has been saved." 3000 ||
        { e2e_log "the change reads: $(drv text TFormMesg2 LabMsg1)"; return 1; }
    drv click TFormMesg2 btnOK && drv gone TFormMesg2 5000
}

advanced_reads_every_setting() {
    sim_state '{"router":{"private_network":{"wl_ssid":"Home & Garden"},"guest_network":{"wl_ssid":"Visitors","wl_enabled":1}}}' ||
        return 1
    need_login || return 1
    advanced_open || return 1
    drv expect TFormAdvanced LabPrivateSSIDValue "Home & Garden" 20000 || return 1
    drv expect TFormAdvanced LabGuestSSIDValue "Visitors" 5000 || return 1
    local request
    for request in get_private get_guest get_wlc_enabled get_macclone; do
        e2e_poll 10 e2e_requested POST "/utilityRequest.cgi?action_mode=$request" ||
            { e2e_log "the window did not send $request"; return 1; }
    done
    e2e_shot advanced-wireless
    local index
    for index in "${!ADVANCED_TABS[@]}"; do
        [ "$index" = 0 ] && continue
        advanced_show_tab "$index" "${ADVANCED_TAB_CONTROLS[$index]}" || return 1
        e2e_shot "advanced-${ADVANCED_TABS[$index]}"
    done
    # With an Ethernet uplink the Ethernet WAN tab takes the Wireless Profile tab's place.
    sim_state '{"router":{"wan_state":1}}' || return 1
    drv expect TFormSiteSurvey LabConnectInternet "Ethernet" 10000 ||
        { sim_state '{"router":{"wan_state":0}}'; return 1; }
    advanced_show_tab 4 RBWANAutomatic || { sim_state '{"router":{"wan_state":0}}'; return 1; }
    sim_state '{"router":{"wan_state":0}}'
    e2e_shot advanced-wan
    drv tab TFormAdvanced PageControlAdvanced 0
}

advanced_change_is_kept() {
    need_login || return 1
    drv wait TFormAdvanced 1000 || advanced_open || return 1
    drv click TFormAdvanced RBHideGuestSSIDEnable || return 1
    advanced_saved || return 1
    e2e_poll 10 e2e_requested POST "/utilityRequest.cgi?action_mode=set_guest&wl_ssid=Visitors&wl_hidden=1&wl_enabled=1" ||
        { e2e_log "routersim saw no hidden guest network"; return 1; }
    # Escape closes the window; opened again it reads what the router kept.
    drv key TFormAdvanced PageControlAdvanced 27 && drv gone TFormAdvanced 5000 ||
        { e2e_log "Escape did not close the window"; return 1; }
    advanced_open || return 1
    local state
    for _ in $(seq 40); do
        state=$(drv state TFormAdvanced RBHideGuestSSIDEnable | tr -d '\r')
        [[ "$state" == *"checked=1"* ]] && break
        sleep 0.5
    done
    [[ "$state" == *"checked=1"* ]] || { e2e_log "reopened, the hide box is $state"; return 1; }
    e2e_shot advanced-reopened
}

# The window closed (which ends its reads), the router's state patched, and the window opened
# again, so that it reads that state.
advanced_reopen_with() { # json
    advanced_close && sim_state "$1" && advanced_open
}

advanced_close() {
    drv wait TFormAdvanced 500 || return 0
    drv key TFormAdvanced PageControlAdvanced 27 && drv gone TFormAdvanced 5000 ||
        { e2e_log "Escape did not close the window"; return 1; }
}

# The router on PPPoE with this user, reached over an Ethernet cable (the Ethernet WAN tab shows).
# Each scenario names its own user: the page keeps the texts of an earlier opening.
advanced_old_pppoe() { # user
    echo "{\"router\":{\"wan_state\":1,\"wan\":{\"wan_proto\":\"pppoe\",\"wan_pppoe_username\":\"$1\",\"wan_pppoe_passwd\":\"oldpass\"}}}"
}

# Lines of routersim's request log after the first `seen` ones that hold `text`.
advanced_requested_since() { # seen text
    tail -n +$(($1 + 1)) "$E2E_WORK/requests.jsonl" | grep -F "$2"
}

# The WAN page picked, a type chosen and Apply pressed while the router still answers its read:
# refused with the could-not-read message and nothing sent. Once the read has landed the page
# shows the router's PPPoE account, and a change sends only what the page shows.
advanced_wan_change_waits_for_the_read() {
    need_login && advanced_close && sim_state "$(advanced_old_pppoe olduser)" || return 1
    drv expect TFormSiteSurvey LabConnectInternet "Ethernet" 10000 || return 1
    # The opening reads each setting in turn; each slowed under the silence deadline, the WAN
    # settings land some 20 s after the window opens, time enough to act on a loaded machine.
    local action count
    for action in get_private get_guest get_wlc_enabled get_access_code get_guest_approval \
        get_macclone get_wan_info; do
        count=1
        [ $action = get_guest ] && count=2
        sim_fault "{\"kind\":\"slow\",\"action\":\"$action\",\"delay_ms\":2500,\"count\":$count}" ||
            return 1
    done
    local seen
    seen=$(wc -l <"$E2E_WORK/requests.jsonl")
    advanced_open && advanced_show_tab 4 RBWANAutomatic || return 1
    drv click TFormAdvanced RBWANAutomatic && drv click TFormAdvanced btnWANApply || return 1
    drv contains TFormMesg2 LabMsg1 "Could not connect to QX-410ZKP." 10000 ||
        { e2e_log "Apply before the read was not refused"; return 1; }
    e2e_shot advanced-wan-refused-while-read
    drv click TFormMesg2 btnOK && drv gone TFormMesg2 5000 || return 1
    # The page keeps an earlier opening's texts: the read has landed once routersim answered it.
    e2e_poll 40 advanced_requested_since "$seen" "action_mode=get_wan_info" >/dev/null ||
        { e2e_log "the window never read the WAN settings"; return 1; }
    sleep 1
    drv expect TFormAdvanced EdtPPPoEUserName "olduser" 30000 ||
        { e2e_log "the read did not land: $(drv text TFormAdvanced EdtPPPoEUserName)"; return 1; }
    ! advanced_requested_since "$seen" "action_mode=set_wan_info" >/dev/null ||
        { e2e_log "a refused Apply sent: $(advanced_requested_since "$seen" set_wan_info)"; return 1; }
    e2e_shot advanced-wan-read
    drv click TFormAdvanced RBWANAutomatic && drv click TFormAdvanced btnWANApply &&
        advanced_saved || return 1
    local sent
    sent=$(advanced_requested_since "$seen" "action_mode=set_wan_info" |
        grep -o 'action_mode=set_wan_info[^"]*')
    [ "$sent" = "action_mode=set_wan_info&wan_proto=dhcp&wan_dnsenable_x=1&wan_unit=0" ] ||
        { e2e_log "routersim saw: $sent"; return 1; }
    sim_state '{"router":{"wan_state":0}}'
}

# A PPPoE account whose name holds a space, typed on the Ethernet WAN page: routersim gets it
# encoded and the page shows it again as typed when the window opens again. The page is changed
# only once it shows the router's account: before, Apply is refused.
advanced_pppoe_account_is_kept() {
    e2e_sim_admin DELETE /admin/faults >/dev/null # what an earlier scenario left
    need_login && advanced_reopen_with "$(advanced_old_pppoe account1)" &&
        advanced_show_tab 4 RBWANAutomatic || return 1
    drv expect TFormAdvanced EdtPPPoEUserName "account1" 20000 ||
        { e2e_log "the page shows no PPPoE account: $(drv text TFormAdvanced EdtPPPoEUserName)"; return 1; }
    drv click TFormAdvanced RBWANPPPoE || return 1
    drv clear TFormAdvanced EdtPPPoEUserName &&
        drv type TFormAdvanced EdtPPPoEUserName "home user" &&
        drv clear TFormAdvanced PasswordEdtPPPoEPassword &&
        drv type TFormAdvanced PasswordEdtPPPoEPassword "s3cret pass" || return 1
    e2e_shot advanced-wan-pppoe
    # More settings: the MTU, typed with a letter the field refuses.
    drv click TFormAdvanced LabMoreConfig && drv wait TFormPPPoEAdvancedSettings 10000 || return 1
    drv clear TFormPPPoEAdvancedSettings EdtMTU2 &&
        drv type TFormPPPoEAdvancedSettings EdtMTU2 "14x00" &&
        drv expect TFormPPPoEAdvancedSettings EdtMTU2 "1400" 3000 || return 1
    e2e_shot pppoe-advanced-settings
    drv click TFormPPPoEAdvancedSettings btnOK && drv gone TFormPPPoEAdvancedSettings 5000 ||
        return 1
    drv click TFormAdvanced btnWANApply && advanced_saved || return 1
    grep -F 'action_mode=set_wan_info' "$E2E_WORK/requests.jsonl" |
        grep -F 'wan_pppoe_username=home%20user' | grep -F 'wan_pppoe_mtu=1400' >/dev/null ||
        { e2e_log "routersim saw no PPPoE account with its MTU"; return 1; }
    drv key TFormAdvanced PageControlAdvanced 27 && drv gone TFormAdvanced 5000 || return 1
    advanced_open && advanced_show_tab 4 RBWANAutomatic || return 1
    drv expect TFormAdvanced EdtPPPoEUserName "home user" 20000 ||
        { e2e_log "reopened, the user name reads $(drv text TFormAdvanced EdtPPPoEUserName)"; return 1; }
    sim_state '{"router":{"wan_state":0}}'
}

advanced_requested_with() { # text
    grep -F "$1" "$E2E_WORK/requests.jsonl" >/dev/null 2>&1
}

# The private network changed through its edit dialog: a key too short is refused before
# anything is sent, the right one gives the exact set_private and the record of the network to
# join, whose key is kept protected.
advanced_private_network_changes() {
    advanced_dialog 0 btnEditPrivate TFormWirelessSettingEdit || return 1
    drv clear TFormWirelessSettingEdit EdtNewSSID &&
        drv type TFormWirelessSettingEdit EdtNewSSID "Home&Net" &&
        drv select TFormWirelessSettingEdit cbAuthen 3 &&
        drv select TFormWirelessSettingEdit cbEncrypt 0 &&
        drv clear TFormWirelessSettingEdit EdtNewPassword &&
        drv type TFormWirelessSettingEdit EdtNewPassword "passphr" || return 1
    # Earlier groups of the same run may have changed the private network already.
    local seen
    seen=$(wc -l <"$E2E_WORK/requests.jsonl")
    drv click TFormWirelessSettingEdit btnSSIDSet || return 1
    drv contains TFormMesg2 LabMsg1 "Invalid WPA Pre-Shared key." 10000 ||
        { e2e_log "a 7-character key was not refused"; return 1; }
    e2e_shot private-key-refused
    drv click TFormMesg2 btnOK && drv gone TFormMesg2 5000 || return 1
    ! tail -n +$((seen + 1)) "$E2E_WORK/requests.jsonl" | grep -F "action_mode=set_private" >/dev/null ||
        { e2e_log "a refused key was sent"; return 1; }
    drv type TFormWirelessSettingEdit EdtNewPassword "ase1" || return 1
    e2e_shot private-network-edit
    drv click TFormWirelessSettingEdit btnSSIDSet && advanced_saved || return 1
    advanced_requested_with "action_mode=set_private&wl_ssid=Home%26Net&wl_hidden=0&wl_auth=2&wl_encrypt=4&wl_key=passphrase1&wl_keyIndex=0" ||
        { e2e_log "routersim saw: $(grep -o 'action_mode=set_private[^"]*' "$E2E_WORK/requests.jsonl")"; return 1; }
    drv expect TFormAdvanced LabPrivateSSIDValue "Home&Net" 5000 || return 1
    local ssid key
    ssid=$(setup_reg_value "HKCU\\$E2E_SETTINGS_KEY" PSSID 64) &&
        key=$(setup_reg_value "HKCU\\$E2E_SETTINGS_KEY" PKEY 64) ||
        { e2e_log "no private network record"; return 1; }
    [ "$ssid" = "Home&Net" ] || { e2e_log "PSSID is $ssid"; return 1; }
    [ -n "$key" ] && [[ "$key" != *passphrase1* ]] || { e2e_log "PKEY is kept in the clear"; return 1; }
    ! app_logged "passphrase1" || { e2e_log "the key is in the debug log"; return 1; }
    ! app_logged "$E2E_SUPERVISOR_CODE" || { e2e_log "the supervisor code is in the debug log"; return 1; }
    sim_state '{"router":{"private_network":{"wl_ssid":"Home & Garden"}}}'
}

# The guest network renamed and the access code changed, each through its own dialog.
advanced_guest_name_and_code_change() {
    advanced_dialog 0 btnEditGuest TFormWirelessSettingEditGuest || return 1
    drv clear TFormWirelessSettingEditGuest EdtNewSSID &&
        drv type TFormWirelessSettingEditGuest EdtNewSSID "Visitors 2" || return 1
    e2e_shot guest-name-edit
    drv click TFormWirelessSettingEditGuest btnGuestSSIDSet && advanced_saved || return 1
    e2e_poll 10 advanced_requested_with "action_mode=set_guest&wl_ssid=Visitors%202&" ||
        { e2e_log "routersim saw: $(grep -o 'action_mode=set_guest[^"]*' "$E2E_WORK/requests.jsonl")"; return 1; }
    drv expect TFormAdvanced LabGuestSSIDValue "Visitors 2" 5000 || return 1
    # The access code method first, which enables the code's button; the code takes digits
    # only: the letters typed among them are dropped.
    advanced_show_tab 1 btnEditAccessCode && drv click TFormAdvanced RBAccessCode &&
        advanced_saved || return 1
    e2e_poll 10 advanced_requested_with "action_mode=set_guest_approval&popup_enabled=0" ||
        { e2e_log "routersim saw no access code method"; return 1; }
    drv click TFormAdvanced btnEditAccessCode && drv wait TFormGuestApprovalEdit 10000 || return 1
    drv clear TFormGuestApprovalEdit EdtNewAccessCode &&
        drv type TFormGuestApprovalEdit EdtNewAccessCode "2468ab1357" &&
        drv expect TFormGuestApprovalEdit EdtNewAccessCode "24681357" 3000 || return 1
    e2e_shot access-code-edit
    drv click TFormGuestApprovalEdit btnAccessCodeSet && advanced_saved || return 1
    e2e_poll 10 advanced_requested_with "action_mode=set_access_code&access_code=24681357" ||
        { e2e_log "routersim saw no new access code"; return 1; }
    drv expect TFormAdvanced EdtAccessCode "24681357" 5000 || return 1
    drv click TFormAdvanced RBGuestPrompt && advanced_saved || return 1
    sim_state '{"router":{"guest_network":{"wl_ssid":"Visitors"}}}'
}

# The simulator's waiting guest, ticked on the Unapproved list and approved, moves to the
# Approved list.
advanced_guest_approved_moves() {
    need_login || return 1
    sim_state "{\"router\":{\"popup_enabled\":0,\"guests\":$CAFE_WAITING}}" || return 1
    drv wait TFormAdvanced 1000 || advanced_open || return 1
    advanced_show_tab 2 btnApprove || return 1
    local rows=""
    for _ in $(seq 40); do
        rows=$(drv rows TFormAdvanced ListViewUserControl1 | tr -d '\r')
        [[ "$rows" == *"Café tablet"* ]] && break
        sleep 0.5
    done
    [[ "$rows" == *"Café tablet"* ]] || { e2e_log "Unapproved lists: $rows"; return 1; }
    e2e_shot advanced-guests-unapproved
    drv row TFormAdvanced ListViewUserControl1 0 && drv click TFormAdvanced btnApprove &&
        advanced_saved || return 1
    e2e_poll 10 advanced_requested_with "action_mode=set_usercontrol" ||
        { e2e_log "routersim saw no approval"; return 1; }
    drv tab TFormAdvanced PageControlUserControl 1 || return 1
    for _ in $(seq 40); do
        rows=$(drv rows TFormAdvanced ListViewUserControl2 | tr -d '\r')
        [[ "$rows" == *"Café tablet"* ]] && break
        sleep 0.5
    done
    [[ "$rows" == *"Café tablet"* ]] || { e2e_log "Approved lists: $rows"; return 1; }
    e2e_shot advanced-guests-approved
}

# One profile typed into the edit dialog that Add opens.
advanced_add_profile() { # ssid authentication-index key
    drv click TFormAdvanced btnAdd && drv wait TFormWirelessProfileEdit 10000 || return 1
    drv type TFormWirelessProfileEdit EdtNewSSID "$1" &&
        drv select TFormWirelessProfileEdit cbAuthen "$2" || return 1
    [ -z "$3" ] || drv type TFormWirelessProfileEdit EdtNewPassword "$3" || return 1
    e2e_shot "profile-edit-$1"
    drv click TFormWirelessProfileEdit btnOK && drv gone TFormWirelessProfileEdit 5000
}

# Three profiles stored on the router, the first of them "Stored".
ADVANCED_STORED_PROFILES='{"router":{"wan_state":0,"profiles":[{"ssid":"Stored","auth":1,"encrypt":0},{"ssid":"Kept 2","auth":1,"encrypt":0},{"ssid":"Kept 3","auth":1,"encrypt":0}]}}'

# Once the site survey window has seen the wireless uplink, the Wireless Profile tab is the
# fifth.
advanced_profiles_tab() {
    drv expect TFormSiteSurvey LabConnectInternet "Not connected" 10000 && advanced_show_tab 4 btnAdd
}

advanced_shows() { # control
    [[ "$(drv state TFormAdvanced "$1" | tr -d '\r')" == *"visible=1"* ]]
}

advanced_profile_rows() {
    drv rows TFormAdvanced ListViewWirelessProfile | tr -d '\r' | cut -f1-3 | tr '\t\n' ' |'
}

# The Wireless Profile page shows the router's stored list.
advanced_profiles_read() {
    local rows=""
    for _ in $(seq 40); do
        rows=$(advanced_profile_rows)
        [[ "$rows" == *"Stored Unsecured|"* ]] && return 0
        sleep 0.5
    done
    e2e_log "the profile list reads: $rows"
    return 1
}

# The router's profile list could not be read: the page says so instead of showing an empty
# list, and Apply is refused without anything sent (an empty list would erase the router's
# profiles).
advanced_unread_profiles_not_applied() {
    need_login || return 1
    sim_fault '{"kind":"not_found","action":"get_conprofile"}' || return 1
    local seen
    seen=$(wc -l <"$E2E_WORK/requests.jsonl")
    advanced_reopen_with "$ADVANCED_STORED_PROFILES" && advanced_profiles_tab || return 1
    e2e_poll 20 advanced_shows LabProfilesUnread
    local shown=$?
    e2e_sim_admin DELETE /admin/faults >/dev/null
    [ $shown = 0 ] && drv expect TFormAdvanced LabProfilesUnread "Could not connect to QX-410ZKP." 1000 ||
        { e2e_log "the page does not say it could not read"; return 1; }
    [ -z "$(advanced_profile_rows)" ] || { e2e_log "an unread list shows rows"; return 1; }
    e2e_shot advanced-profiles-unread
    drv click TFormAdvanced btnApply || return 1
    drv contains TFormMesg2 LabMsg1 "Could not connect to QX-410ZKP." 10000 ||
        { e2e_log "Apply on an unread list was not refused"; return 1; }
    e2e_shot advanced-profiles-apply-refused
    drv click TFormMesg2 btnOK && drv gone TFormMesg2 5000 || return 1
    ! advanced_requested_since "$seen" "action_mode=set_conprofile" >/dev/null ||
        { e2e_log "routersim saw: $(advanced_requested_since "$seen" set_conprofile)"; return 1; }
    [ "$(e2e_sim_admin GET /admin/state | jq '.router.profiles | length')" = 3 ] ||
        { e2e_log "the router's profiles changed"; return 1; }
}

# Two profiles added (the newest on top), the top one moved down, the list applied. The page is
# changed once it shows the router's list: the list read later would replace what was added.
advanced_profiles_applied_in_order() {
    need_login && advanced_reopen_with "$ADVANCED_STORED_PROFILES" && advanced_profiles_tab &&
        advanced_profiles_read || return 1
    advanced_add_profile Office 3 officepass1 && advanced_add_profile Cafe 0 "" || return 1
    # The top row moved down through the list's context menu: Remove, Move Up (greyed on the
    # top row), Move Down.
    drv rightrow TFormAdvanced ListViewWirelessProfile 0 && drv wait '#32768' 5000 ||
        { e2e_log "no context menu on the profile list"; return 1; }
    e2e_shot advanced-profiles-menu
    drv menukeys 40 40 40 13 && drv gone '#32768' 5000 || return 1
    local rows=""
    for _ in $(seq 20); do
        rows=$(advanced_profile_rows)
        [[ "$rows" == "1 Office WPA2-PSK|2 Cafe Unsecured|3 Stored Unsecured|"* ]] && break
        sleep 0.5
    done
    # The profiles the router stored follow the two new ones.
    [[ "$rows" == "1 Office WPA2-PSK|2 Cafe Unsecured|3 Stored Unsecured|"* ]] ||
        { e2e_log "the list reads $rows"; return 1; }
    e2e_shot advanced-profiles-edited
    drv click TFormAdvanced btnApply && advanced_saved || return 1
    grep -qE "action_mode=set_conprofile&con_profile_count=[0-9]+&con1_ssid=Office&con1_key=officepass1&con1_profile=2,4,1,1&con2_ssid=Cafe&con2_key=&con2_profile=1,0,1,1&con3_ssid=Stored&" \
        "$E2E_WORK/requests.jsonl" ||
        { e2e_log "routersim saw: $(grep -o 'action_mode=set_conprofile[^"]*' "$E2E_WORK/requests.jsonl")"; return 1; }
}

run_advanced_scenarios() {
    scenario "the advanced window reads every setting and shows its pages" \
        advanced_reads_every_setting
    scenario "a change is sent and still there when the window opens again" advanced_change_is_kept
    scenario "a WAN change before the page is read is refused; after, only what it shows is sent" \
        advanced_wan_change_waits_for_the_read
    scenario "a PPPoE account with a space is sent and shown again as typed" \
        advanced_pppoe_account_is_kept
    scenario "the private network changes through its dialog, its key refused when too short" \
        advanced_private_network_changes
    scenario "the guest network renamed and the access code changed through their dialogs" \
        advanced_guest_name_and_code_change
    scenario "an approved guest moves from the Unapproved to the Approved list" \
        advanced_guest_approved_moves
    scenario "a profile list that could not be read says so and is not applied" \
        advanced_unread_profiles_not_applied
    scenario "two profiles added, one moved, the list applied in its new order" \
        advanced_profiles_applied_in_order
    app_stop
}
