# The computer's own Wi-Fi under Wine, with the wlanapi.dll double in place of Wine's own (whose
# profile and connect functions abort the process).
#
# On USB first, where Wine lists no Wi-Fi adapter: the double binds, opens and closes, the
# private network is kept with its key protected, the import offer asks nothing; on Wine's own
# wlanapi.dll the program ends cleanly.
#
# Then over Wi-Fi: the harness adds wlan0, a second pair towards the router's namespace that
# carries the traffic to routersim, and preloads the wireless link library into the Wine
# processes, so that Wine reports wlan0 as IEEE 802.11. The router's USB function becomes a
# plain wired adapter, and the double offers wlan0's interface, joined to the router's private
# network and holding the computer's saved profiles.

WIFI_PRIVATE_SSID=QX-410ZKP # routersim's private network
WIFI_PRIVATE_KEY=pathwise2go
WIFI_SAVED_KEY=savedsecret99
WIFI_RECORD=$E2E_WORK/wlanapi-record.txt
WIFI_DOCUMENTS=$E2E_WORK/wlanapi-documents
WIFI_SEED=$E2E_WORK/wlanapi-seed.txt
WIFI_WIRED_NIC='PCI\VEN_10EC&DEV_8168'
WIFI_ROUTER_PRIVATE='{"router":{"private_network":{"wl_ssid":"QX-410ZKP","wl_hidden":0,"wl_auth":2,"wl_encrypt":4,"wl_key":"pathwise2go","wl_keyIndex":0}}}'

wifi_recorded() { grep -qF "$1" "$WIFI_RECORD" 2>/dev/null; }
wifi_record_lines() { cat "$WIFI_RECORD" 2>/dev/null | wc -l; }

# A saved profile as Windows keeps it, on one line: name (as XML text), authentication,
# encryption, then the key and the key index where the network has them.
wifi_saved_profile() { # name authentication encryption [key [index]]
    local security="<authEncryption><authentication>$2</authentication><encryption>$3</encryption><useOneX>false</useOneX></authEncryption>"
    [ -z "${4:-}" ] ||
        security+="<sharedKey><keyType>passPhrase</keyType><protected>false</protected><keyMaterial>$4</keyMaterial></sharedKey>"
    [ -z "${5:-}" ] || security+="<keyIndex>$5</keyIndex>"
    printf '%s\n' "<?xml version=\"1.0\"?><WLANProfile xmlns=\"http://www.microsoft.com/networking/WLAN/profile/v1\"><name>$1</name><SSIDConfig><SSID><name>$1</name></SSID></SSIDConfig><connectionType>ESS</connectionType><connectionMode>auto</connectionMode><MSM><security>$security</security></MSM></WLANProfile>"
}

# Starts the program and logs in; overrides is "wlanapi=n" (the double beside the program) or
# "wlanapi=b" (Wine's own). The double offers the interfaces given (none for Wine's own).
wifi_start() { # program overrides [interface [connected-profile]]
    app_stop
    APP_RUNS=$((APP_RUNS + 1))
    E2E_APP_LOG=$E2E_WORK/pathwise-$APP_RUNS.log
    mkdir -p "$WIFI_DOCUMENTS"
    WLANAPI_DOUBLE_INTERFACES=${3:-} WLANAPI_DOUBLE_CONNECTED=${4:-} \
        WLANAPI_DOUBLE_RECORD="$(windows_path "$WIFI_RECORD")" \
        WLANAPI_DOUBLE_DOCUMENTS="$(windows_path "$WIFI_DOCUMENTS")" \
        WLANAPI_DOUBLE_SEED="$(windows_path "$WIFI_SEED")" \
        E2E_DLL_OVERRIDES=$2 E2E_WINEDEBUG=-all,+debugstr e2e_wine "$1" >"$E2E_APP_LOG" 2>&1 &
    E2E_APP_PID=$!
    drv wait TFormAdministration 60000 || { e2e_log "no supervisor code dialog"; return 1; }
    APP_STATE=dialog
    enter_code "$E2E_SUPERVISOR_CODE" && drv gone TFormAdministration 20000 || return 1
    APP_STATE=loggedin
}

# Closes the main form; true when the program ended with exit code 0.
wifi_close() {
    drv close TFormMain || return 1
    e2e_poll 30 sh -c "! kill -0 $E2E_APP_PID 2>/dev/null" || { e2e_log "still running"; return 1; }
    wait "$E2E_APP_PID"
    local code=$?
    APP_STATE=none
    [ $code -eq 0 ] || { e2e_log "the program ended with $code"; return 1; }
}

user_setting() { setup_reg_value "HKCU\\$E2E_SETTINGS_KEY" "$1" 64; }
machine_setting() { setup_reg_value "HKLM\\$E2E_SETTINGS_KEY" "$1" 64; }
forget_machine_setting() {
    e2e_wine reg delete "HKLM\\$E2E_SETTINGS_KEY" /v "$1" /f >/dev/null 2>&1
}

private_network_recorded() { [ "$(user_setting PSSID)" = "$WIFI_PRIVATE_SSID" ]; }

# The program beside the double, in a folder of its own outside the build folder (where a
# later run would find this copy instead of the program it built).
wifi_program() {
    local dir
    dir=$(dirname "$E2E_PREFIX")/wifi-app
    mkdir -p "$dir" &&
        cp "$E2E_APP" "$E2E_WLANAPI" "$dir/" &&
        cp "$(dirname "$E2E_APP")"/Linkdesk.txt "$(dirname "$E2E_APP")"/NORVANEW32N.DLL "$dir/" &&
        echo "$dir/Pathwise.exe"
}

double_bound_and_key_protected() {
    [ -n "$E2E_WLANAPI" ] || { e2e_log "wlanapi.dll (the double) is not built"; return 1; }
    local program
    program=$(wifi_program) || return 1
    e2e_reg "HKLM\\$E2E_SETTINGS_KEY" /v AlertSendWlProfile /d 1
    wifi_saved_profile Saved WPA2PSK AES "$WIFI_SAVED_KEY" >"$WIFI_SEED"
    rm -f "$WIFI_RECORD"
    local name
    for name in PSSID PKEY; do
        e2e_wine reg delete "HKCU\\$E2E_SETTINGS_KEY" /v $name /f >/dev/null 2>&1
    done
    wifi_start "$program" wlanapi=n '{7A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}' || return 1
    app_logged "LoadLibrary(wlanapi.dll) Success" || { e2e_log "the wrapper did not bind"; return 1; }
    ! app_logged " Open Fail" || { e2e_log "a function of the double was not bound"; return 1; }
    wifi_recorded "WlanOpenHandle 2" || { e2e_log "the double saw no open"; return 1; }
    # The host session keeps the router's private network, its key protected.
    e2e_poll 30 private_network_recorded || { e2e_log "PSSID not written"; return 1; }
    local pkey
    pkey=$(e2e_wine reg query "HKCU\\$E2E_SETTINGS_KEY" /v PKEY 2>/dev/null | tr -d '\r')
    echo "$pkey" | grep -q REG_BINARY || { e2e_log "PKEY is not protected: $pkey"; return 1; }
    local keyHex
    keyHex=$(printf %s "$WIFI_PRIVATE_KEY" | od -An -tx1 | tr -d ' \n' | tr a-f A-F)
    ! echo "$pkey" | tr -d ' ' | grep -qi "$keyHex" || { e2e_log "PKEY holds the key"; return 1; }
    # The offer ran once: without a Wi-Fi adapter it asks nothing and is not made again.
    [ "$(machine_setting AlertSendWlProfile)" = 0 ] ||
        { e2e_log "AlertSendWlProfile was not set to 0"; return 1; }
    wifi_close || return 1
    wifi_recorded "WlanCloseHandle" || { e2e_log "the double saw no close"; return 1; }
    local secret
    for secret in "$WIFI_PRIVATE_KEY" "$WIFI_SAVED_KEY"; do
        ! grep -qF "$secret" "$E2E_APP_LOG" || { e2e_log "the debug log holds a key"; return 1; }
    done
}

wine_wlanapi_ends_cleanly() {
    wifi_start "$E2E_APP" wlanapi=b || return 1
    app_logged "LoadLibrary(wlanapi.dll) Success" || { e2e_log "the wrapper did not bind"; return 1; }
    wifi_close
}

# --- Over Wi-Fi

# The router reached over wlan0 only: the preload for every Wine process from here on (the
# server is down, so it starts again with it), the router's USB function a wired card.
wifi_enter() {
    app_stop
    E2E_WIRELESS_PRELOAD=$(find_built "$native" libe2e-wireless-link.so)
    [ -n "$E2E_WIRELESS_PRELOAD" ] ||
        { e2e_log "the wireless link library is not built in $native"; return 1; }
    e2e_add_wifi_link || { e2e_log "cannot add the Wi-Fi link"; return 1; }
    e2e_reg "$E2E_NET_CLASS_KEY\\0000" /v ComponentId /d "$WIFI_WIRED_NIC"
    sim_state "$WIFI_ROUTER_PRIVATE" || return 1
    WIFI_GUID=$(e2e_adapter_guid "$E2E_WIFI_INTERFACE")
    rm -rf "$WIFI_RECORD" "$WIFI_DOCUMENTS"
    # The seeded profiles: the router's private network (joined), then the computer's others.
    {
        wifi_saved_profile "$WIFI_PRIVATE_SSID" WPA2PSK AES "$WIFI_PRIVATE_KEY"
        wifi_saved_profile "Home Net" WPA2PSK AES "$WIFI_SAVED_KEY"
        wifi_saved_profile "Cafe &amp; Co" open none
        wifi_saved_profile "Old WEP" shared WEP abcde 0
    } >"$WIFI_SEED"
    # Measured once: the server the registry change started still had services without the
    # library; the next start brings them up with it.
    app_stop
}

wifi_leave() {
    app_stop
    e2e_remove_wifi_link
    unset E2E_WIRELESS_PRELOAD
    e2e_reg "$E2E_NET_CLASS_KEY\\0000" /v ComponentId /d "$E2E_HARDWARE_ID"
}

# The program with the double on wlan0, logged in.
wifi_need_program() {
    [ "$APP_STATE" = loggedin ] && kill -0 "$E2E_APP_PID" 2>/dev/null && return 0
    local program
    program=$(wifi_program) &&
        wifi_start "$program" wlanapi=n "$WIFI_GUID" "$WIFI_PRIVATE_SSID"
}

# Requests routersim recorded from the computer's Wi-Fi address.
over_wifi() { # text
    grep -F "$1" "$E2E_WORK/requests.jsonl" 2>/dev/null |
        jq -e --arg from "$E2E_WIFI_HOST_IP:" 'select(.remote | startswith($from))' >/dev/null
}

wifi_adapter_seen() {
    local line
    line=$(drv adapters | tr -d '\r' | grep -F "$WIFI_GUID")
    [[ "$line" == *" type 71" ]] || { e2e_log "Wine lists wlan0 as: $line"; return 1; }
    wifi_need_program || return 1
    drv wait TFormSiteSurvey 30000 && e2e_poll 30 survey_listed ||
        { e2e_log "no networks listed"; return 1; }
    e2e_shot wifi-site-survey
    # The host session learnt the router's network over Wi-Fi and found the computer joined to it.
    e2e_poll 20 over_wifi "action_mode=get_private" || { e2e_log "no get_private over wlan0"; return 1; }
    app_logged "Adapter Match!!" || { e2e_log "no Native WiFi interface matched the adapter"; return 1; }
    ! wifi_recorded "WlanSetProfile" || { e2e_log "a profile was installed while joined"; return 1; }
}

# The offer after an installation: asked once, Yes sends the saved profiles in order.
wifi_profiles_imported_once() {
    app_stop
    e2e_reg "HKLM\\$E2E_SETTINGS_KEY" /v AlertSendWlProfile /d 1
    forget_machine_setting AlreadySendWlProfile
    sim_state '{"router":{"profiles":[]}}' || return 1
    local program
    program=$(wifi_program) || return 1
    wifi_start "$program" wlanapi=n "$WIFI_GUID" "$WIFI_PRIVATE_SSID" || return 1
    drv wait '#32770' 30000 || { e2e_log "no import question"; return 1; }
    e2e_shot wifi-import-question
    drv boxclick 6 || return 1
    e2e_poll 30 over_wifi "action_mode=set_wlprofile" ||
        { e2e_log "routersim saw no set_wlprofile over wlan0"; return 1; }
    local sent
    sent=$(grep -oE 'action_mode=set_wlprofile[^"]*' "$E2E_WORK/requests.jsonl" | tail -n 1)
    local entry expected=(
        "wl1_ssid=$WIFI_PRIVATE_SSID&wl1_key=$WIFI_PRIVATE_KEY&"
        "wl2_ssid=Home%20Net&wl2_key=$WIFI_SAVED_KEY&"
        "wl3_ssid=Cafe%20%26%20Co&wl3_key=&"
        "wl4_ssid=Old%20WEP&wl4_key=abcde&")
    [[ "$sent" == *"wl_profile_count=4&"* ]] || { e2e_log "routersim saw $sent"; return 1; }
    for entry in "${expected[@]}"; do
        [[ "$sent" == *"$entry"* ]] || { e2e_log "routersim saw $sent"; return 1; }
    done
    local stored
    stored=$(e2e_sim_admin GET /admin/state | jq -r '.router.profiles[].ssid' | tr '\n' '|')
    [ "$stored" = "$WIFI_PRIVATE_SSID|Home Net|Cafe & Co|Old WEP|" ] ||
        { e2e_log "the router's profile list reads $stored"; return 1; }
    [ "$(machine_setting AlreadySendWlProfile)" = 1 ] || { e2e_log "AlreadySendWlProfile not 1"; return 1; }
    [ "$(machine_setting AlertSendWlProfile)" = 0 ] || { e2e_log "AlertSendWlProfile not 0"; return 1; }
    e2e_shot wifi-profiles-imported
    local secret
    for secret in "$WIFI_PRIVATE_KEY" "$WIFI_SAVED_KEY" abcde; do
        ! grep -qF "$secret" "$E2E_APP_LOG" || { e2e_log "the debug log holds a key"; return 1; }
    done
    # Started again, the program does not ask: once the site survey window is up, the offer
    # has had its turn.
    wifi_start "$program" wlanapi=n "$WIFI_GUID" "$WIFI_PRIVATE_SSID" || return 1
    drv wait TFormSiteSurvey 30000 || { e2e_log "no site survey window"; return 1; }
    drv gone '#32770' 1000 || { e2e_log "the import question came again"; return 1; }
    [ "$(grep -c 'action_mode=set_wlprofile' "$E2E_WORK/requests.jsonl")" = 1 ] ||
        { e2e_log "the profiles were sent again"; return 1; }
}

# SSID and key with "&", "<", ">" and both quotes; the key with a non-ASCII letter too (the
# dialog refuses such an SSID).
WIFI_NEW_SSID="A&B <\"Q's\">"
WIFI_NEW_KEY="Clé&<\"'>key"

wifi_new_private_network_installed() {
    local -x LC_ALL=C.UTF-8 # the key's letter reaches the driver's command line as typed
    wifi_need_program || return 1
    local before
    before=$(wifi_record_lines)
    drv wait TFormSiteSurvey 30000 && advanced_dialog 0 btnEditPrivate TFormWirelessSettingEdit ||
        return 1
    drv clear TFormWirelessSettingEdit EdtNewSSID &&
        drv type TFormWirelessSettingEdit EdtNewSSID "$WIFI_NEW_SSID" &&
        drv select TFormWirelessSettingEdit cbAuthen 3 &&
        drv select TFormWirelessSettingEdit cbEncrypt 0 &&
        drv clear TFormWirelessSettingEdit EdtNewPassword &&
        drv type TFormWirelessSettingEdit EdtNewPassword "$WIFI_NEW_KEY" || return 1
    drv expect TFormWirelessSettingEdit EdtNewSSID "$WIFI_NEW_SSID" 3000 &&
        drv expect TFormWirelessSettingEdit EdtNewPassword "$WIFI_NEW_KEY" 3000 || return 1
    e2e_shot wifi-private-network-edit
    drv click TFormWirelessSettingEdit btnSSIDSet || return 1
    # Over Wi-Fi the change cuts the computer's link: asked first.
    drv contains TFormMesg2 LabMsg1 "temporarily get disconnected" 10000 || return 1
    e2e_shot wifi-private-network-confirm
    drv click TFormMesg2 btnYes || return 1
    e2e_poll 30 over_wifi "action_mode=set_private" ||
        { e2e_log "routersim saw no set_private over wlan0"; return 1; }
    e2e_poll 30 wifi_recorded "WlanConnect $WIFI_GUID mode=0 $WIFI_NEW_SSID" ||
        { e2e_log "the double saw no connect to the new network"; return 1; }
    drv wait TFormSiteSurvey 30000 && e2e_poll 30 survey_listed &&
        e2e_shot wifi-private-network-changed
    # One profile document since the change, then the connect to it.
    local calls documents
    calls=$(tail -n +"$((before + 1))" "$WIFI_RECORD")
    documents=$(echo "$calls" | grep '^WlanSetProfile ')
    [ "$(echo "$documents" | grep -c .)" = 1 ] ||
        { e2e_log "the double got these profiles: $documents"; return 1; }
    echo "$calls" | grep -E '^(WlanSetProfile|WlanConnect) ' | head -n 1 | grep -q '^WlanSetProfile' ||
        { e2e_log "the connect came before the profile"; return 1; }
    local file reason
    file=$WIFI_DOCUMENTS/${documents##* }
    cp "$file" "$E2E_WORK/shots/wifi-private-network-profile.xml" 2>/dev/null
    reason=$(python3 "$here/lib/profile_document.py" "$file" "$WIFI_NEW_SSID" "$WIFI_NEW_KEY") ||
        { e2e_log "the profile document ($file): $reason"; return 1; }
    ! grep -qF "$WIFI_NEW_KEY" "$E2E_APP_LOG" || { e2e_log "the debug log holds the key"; return 1; }
    ! grep -qF "Clé" "$E2E_APP_LOG" || { e2e_log "the debug log holds part of the key"; return 1; }
    sim_state "$WIFI_ROUTER_PRIVATE"
}

# Connect in the site survey window over Wi-Fi warns of the channel change; "Don't show this
# message again" stores ReadDisconnectInfo and the next Connect goes on without asking.
wifi_channel_warning_once() {
    wifi_need_program || return 1
    # As after an installation: no ReadDisconnectInfo yet.
    forget_machine_setting ReadDisconnectInfo
    drv wait TFormSiteSurvey 30000 && e2e_poll 30 survey_listed ||
        { e2e_log "no networks listed"; return 1; }
    local row
    row=$(row_of CafeOpen)
    [ -n "$row" ] || { e2e_log "CafeOpen is not listed"; return 1; }
    drv row TFormSiteSurvey WirelessListView "$row" && sleep 1 &&
        drv click TFormSiteSurvey btnConnect || return 1
    drv contains TFormMesg2 LabMsg1 "channel might be different" 10000 ||
        { e2e_log "no channel warning"; return 1; }
    drv click TFormMesg2 CBDonotShow || return 1
    e2e_shot wifi-channel-warning
    drv click TFormMesg2 btnYes && drv gone TFormMesg2 5000 || return 1
    [ "$(machine_setting ReadDisconnectInfo)" = 1 ] ||
        { e2e_log "ReadDisconnectInfo is \"$(machine_setting ReadDisconnectInfo)\""; return 1; }
    e2e_poll 30 over_wifi "action_mode=wlc_connect&wl_ssid=CafeOpen" ||
        { e2e_log "routersim saw no wlc_connect over wlan0"; return 1; }
    e2e_poll 30 marked_connected CafeOpen || { e2e_log "CafeOpen not marked connected"; return 1; }
    # The next Connect asks for the key at once: the warning would have come first.
    row=$(row_of OfficeWpa2)
    drv row TFormSiteSurvey WirelessListView "$row" && sleep 1 &&
        drv click TFormSiteSurvey btnConnect || return 1
    drv wait TFormConnectKey 10000 || { e2e_log "no key prompt"; return 1; }
    drv gone TFormMesg2 100 || { e2e_log "the warning came again"; return 1; }
    e2e_shot wifi-connect-without-warning
    drv click TFormConnectKey btnConnectKeyCancel && drv gone TFormConnectKey 5000
}

run_wifi_scenarios() {
    scenario "with the wlanapi double on USB: bound, opened, closed; the private key protected" \
        double_bound_and_key_protected
    scenario "on Wine's own wlanapi the program binds, opens, closes and ends cleanly" \
        wine_wlanapi_ends_cleanly
    if wifi_enter; then
        scenario "Wine lists wlan0 as Wi-Fi; the utility reaches the router over it" \
            wifi_adapter_seen
        scenario "the import offer after an installation sends the saved profiles in order, once" \
            wifi_profiles_imported_once
        scenario "a new private network reaches the computer's Wi-Fi as one profile and a connect" \
            wifi_new_private_network_installed
        scenario "Connect over Wi-Fi warns of the channel until told not to" \
            wifi_channel_warning_once
    else
        results+=("FAIL  the Wi-Fi link: $(last_remark)")
        failed=1
    fi
    wifi_leave
}
