# The computer's own Wi-Fi under Wine: Pathwise.exe with the wlanapi.dll double, then with
# Wine's own wlanapi.dll (whose profile and connect functions abort the process).
#
# Wine reports every interface of a network namespace as Ethernet or "other" (it takes the type
# from the link type; this kernel has no wireless stack, so no interface answers the wireless
# query), so the adapter table never holds a WIRELESS entry here and nothing is installed on or
# exported from the double's interface. The unit tests cover those paths with the fakes; these
# runs show what Wine can: binding, opening and closing the client handle, the private network
# kept with its key protected, no key in the debug log, the import offer made once.

WIFI_GUID='{7A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}'
WIFI_PRIVATE_SSID=QX-410ZKP  # routersim's private network
WIFI_PRIVATE_KEY=pathwise2go
WIFI_SAVED_KEY=savedsecret99
WIFI_RECORD=$E2E_WORK/wlanapi-record.txt

wifi_recorded() { grep -qF "$1" "$WIFI_RECORD" 2>/dev/null; }

# Starts the program and logs in; overrides is "wlanapi=n" (the double beside the program) or
# "wlanapi=b" (Wine's own).
wifi_start() { # program overrides
    app_stop
    APP_RUNS=$((APP_RUNS + 1))
    E2E_APP_LOG=$E2E_WORK/pathwise-$APP_RUNS.log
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

user_setting() { # name
    e2e_wine reg query "HKCU\\$E2E_SETTINGS_KEY" /v "$1" 2>/dev/null | tr -d '\r'
}

machine_setting() { # name
    e2e_wine reg query "HKLM\\$E2E_SETTINGS_KEY" /v "$1" 2>/dev/null | tr -d '\r'
}

private_network_recorded() { user_setting PSSID | grep -qF "$WIFI_PRIVATE_SSID"; }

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
    printf '%s\n' "<?xml version=\"1.0\"?><WLANProfile><name>Saved</name><SSIDConfig><SSID><name>Saved</name></SSID></SSIDConfig><connectionType>ESS</connectionType><MSM><security><authEncryption><authentication>WPA2PSK</authentication><encryption>AES</encryption><useOneX>false</useOneX></authEncryption><sharedKey><keyType>passPhrase</keyType><protected>false</protected><keyMaterial>$WIFI_SAVED_KEY</keyMaterial></sharedKey></security></MSM></WLANProfile>" \
        >"$E2E_WORK/wlanapi-seed.txt"
    rm -f "$WIFI_RECORD"
    local name
    for name in PSSID PKEY; do
        e2e_wine reg delete "HKCU\\$E2E_SETTINGS_KEY" /v $name /f >/dev/null 2>&1
    done
    export WLANAPI_DOUBLE_INTERFACES=$WIFI_GUID WLANAPI_DOUBLE_RECORD="Z:$WIFI_RECORD" \
        WLANAPI_DOUBLE_SEED="Z:$E2E_WORK/wlanapi-seed.txt"
    wifi_start "$program" wlanapi=n
    local started=$?
    unset WLANAPI_DOUBLE_INTERFACES WLANAPI_DOUBLE_RECORD WLANAPI_DOUBLE_SEED
    [ $started = 0 ] || return 1
    app_logged "LoadLibrary(wlanapi.dll) Success" || { e2e_log "the wrapper did not bind"; return 1; }
    ! app_logged " Open Fail" || { e2e_log "a function of the double was not bound"; return 1; }
    wifi_recorded "WlanOpenHandle 2" || { e2e_log "the double saw no open"; return 1; }
    # The host session keeps the router's private network, its key protected.
    e2e_poll 30 private_network_recorded || { e2e_log "PSSID not written"; return 1; }
    local pkey
    pkey=$(user_setting PKEY)
    echo "$pkey" | grep -q REG_BINARY || { e2e_log "PKEY is not protected: $pkey"; return 1; }
    local keyHex
    keyHex=$(printf %s "$WIFI_PRIVATE_KEY" | od -An -tx1 | tr -d ' \n' | tr a-f A-F)
    ! echo "$pkey" | tr -d ' ' | grep -qi "$keyHex" || { e2e_log "PKEY holds the key"; return 1; }
    # The offer ran once: without a Wi-Fi adapter it asks nothing and is not made again.
    machine_setting AlertSendWlProfile | grep -q 'REG_SZ *0$' ||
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

run_wifi_scenarios() {
    scenario "with the wlanapi double: bound, opened, closed; the private key protected" \
        double_bound_and_key_protected
    scenario "on Wine's own wlanapi the program binds, opens, closes and ends cleanly" \
        wine_wlanapi_ends_cleanly
    app_stop
}
