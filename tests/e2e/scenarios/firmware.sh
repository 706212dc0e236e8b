# The firmware update from the Administration page against routersim, which is also the
# download server: a foreign file refused before anything reaches the router, then a check that
# finds a newer image, downloads and uploads it, and ends complete once the router's adapter has
# gone and come back as after a reboot. Uses the helpers of pathwise.sh, guests.sh and
# advanced.sh.

# The router reboots: its USB network function leaves and returns, and Windows says devices
# changed each time. Wine keeps listing a deleted interface, so the function leaves the way the
# utility tells it: the adapter stops naming the router's hardware.
firmware_cycle_router_adapter() {
    e2e_reg "$E2E_NET_CLASS_KEY\\0000" /v ComponentId /d 'PCI\VEN_8086&DEV_100E'
    drv devicechange TFormMain 7 >/dev/null || return 1
    e2e_poll 20 app_logged "DBT_DEVNODES_CHANGED: iDeviceChangeMesg0" || return 1
    sleep 3
    e2e_reg "$E2E_NET_CLASS_KEY\\0000" /v ComponentId /d "$E2E_HARDWARE_ID"
    drv devicechange TFormMain 7 >/dev/null
    sleep 3
    drv devicechange TFormMain 7 >/dev/null
}

firmware_open_administration() {
    drv wait TFormAdvanced 1000 || advanced_open || return 1
    # Over Wi-Fi the tabs are: Wireless Setting, the two guest pages, MAC Address Clone,
    # Wireless Profile, Administration.
    advanced_show_tab 5 btnCheck || return 1
    drv expect TFormAdvanced LabFWVersionValue "3.0.0.9" 20000
}

firmware_foreign_file_refused() {
    app_stop
    e2e_reg "HKCU\\$E2E_SETTINGS_KEY" /v DownloadServer /d "$E2E_ROUTER_IP:$E2E_ROUTER_PORT"
    sim_state '{"settings":{"upload_accept_delay_ms":150},"download":{"firmware":[{"model":"QX-410ZKP","version":"3-0-1-0","size":2097152}]}}' ||
        return 1
    head -c 4096 /dev/urandom >"$E2E_PREFIX/drive_c/foreign.trx"
    need_login || return 1
    firmware_open_administration || return 1
    drv type TFormAdvanced EdtFWFile 'C:\foreign.trx' && drv click TFormAdvanced btnUpload || return 1
    drv expect TFormMesg2 LabMsg1 "Invalid file." 10000 || return 1
    e2e_shot firmware-foreign-file
    drv click TFormMesg2 btnOK && drv gone TFormMesg2 5000 || return 1
    ! grep -qF '"target":"/upgrade.cgi"' "$E2E_WORK/requests.jsonl" ||
        { e2e_log "the foreign file reached the router"; return 1; }
    drv wait TFormAdvanced 1000 || { e2e_log "the refusal closed the window"; return 1; }
}

firmware_check_downloads_uploads_and_completes() {
    need_login || return 1
    firmware_open_administration || return 1
    drv click TFormAdvanced btnCheck || return 1
    drv contains TFormMesg2 LabMsg1 "There is a new firmware version available." 60000 ||
        { e2e_log "no upgrade question; the page says $(drv text TFormAdvanced LabCheckFirmwareMsg)"; return 1; }
    e2e_poll 5 e2e_requested GET "/pub/Norvane/wireless/NorvaneWRT/QX-410ZKP_3-0-1-0.zip" ||
        { e2e_log "the image was not downloaded"; return 1; }
    drv click TFormMesg2 btnYes || return 1
    drv expect TFormMesg LabMsg1 "Updating..." 20000 || return 1
    local first later
    first=$(drv state TFormMesg spSkinGauge1 | tr -d '\r')
    e2e_shot firmware-uploading
    e2e_poll 30 e2e_requested POST "/upgrade.cgi" || { e2e_log "no upload"; return 1; }
    sleep 4
    later=$(drv state TFormMesg spSkinGauge1 | tr -d '\r')
    [ "${first##*position=}" -lt "${later##*position=}" ] ||
        { e2e_log "the progress stood still: $first, then $later"; return 1; }
    firmware_cycle_router_adapter || return 1
    drv expect TFormMesg LabMsg1 "Firmware update complete." 60000 ||
        { e2e_log "the notice reads $(drv text TFormMesg LabMsg1)"; return 1; }
    e2e_shot firmware-complete
}

run_firmware_scenarios() {
    scenario "a foreign firmware file is refused before anything reaches the router" \
        firmware_foreign_file_refused
    scenario "a check finds a newer firmware, uploads it and completes after the reboot" \
        firmware_check_downloads_uploads_and_completes
    app_stop
}
