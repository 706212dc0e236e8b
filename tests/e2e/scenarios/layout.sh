# The layout check: every window a user opens, in each language and DPI of the matrix, checked
# by the kit itself (each shown control's text in its own font against its box, its box against
# its parent, the Tab order) and shot for the gallery. LAYOUT_LANGUAGES (registry names) and
# LAYOUT_DPIS choose the matrix, or LAYOUT_CELLS a list of LANGUAGE@DPI. Writes layout-findings.tsv,
# layout-table.txt and gallery.html (thumbnails opening the full shots) to the results folder.
# Uses the helpers of pathwise.sh, survey.sh, advanced.sh and guests.sh.

LAYOUT_LANGUAGES=${LAYOUT_LANGUAGES:-"English German Russian Thai Chinese(Simplified)"}
LAYOUT_DPIS=${LAYOUT_DPIS:-"96 144"}
# Or the cells themselves, as LANGUAGE@DPI (the sample of scripts/test).
LAYOUT_CELLS=${LAYOUT_CELLS:-}

# The advanced window's tabs (the router's uplink on Wi-Fi) and a control each page shows.
LAYOUT_TABS=(wireless guest-access guest-management mac-clone profiles administration mode)
LAYOUT_TAB_CONTROLS=(btnEditPrivate btnEditAccessCode btnApprove btnMacClone btnAdd btnCheck
    LabEthRouter)

layout_cell() { echo "$LAYOUT_LANGUAGE@$LAYOUT_DPI"; }

# One window checked: its findings go to the run's table, its picture to the gallery.
layout_view() { # view form
    local raw=$E2E_WORK/layout-raw.tsv
    : >"$raw"
    if ! drv layout "$2" >/dev/null; then
        printf '%s\t%s\t%s\t-\tnot opened\n' "$(layout_cell)" "$1" "$2" >>"$LAYOUT_FINDINGS"
        return 1
    fi
    local form control what at
    while IFS=$'\t' read -r form control what; do
        # The check's last line ends with the window's place on the screen.
        [ "$control" = - ] && at=${what#* at } && continue
        printf '%s\t%s\t%s\t%s\t%s\n' "$(layout_cell)" "$1" "$form" "$control" "$what"
    done <"$raw" >>"$LAYOUT_FINDINGS"
    printf '%s\t%s\n' "$(layout_cell)" "$1" >>"$LAYOUT_VIEWS"
    local left top right bottom shot
    read -r left top right bottom <<<"$at"
    shot=$E2E_WORK/gallery/$1-$LAYOUT_LANGUAGE-$LAYOUT_DPI.png
    import -display "$E2E_X" -window root -crop "$((right - left))x$((bottom - top))+$left+$top" \
        +repage "$shot" 2>/dev/null
}

layout_missing() { # view
    printf '%s\t%s\t-\t-\tnot opened\n' "$(layout_cell)" "$1" >>"$LAYOUT_FINDINGS"
}

# A dialog opened by a button of an advanced page, checked and closed again.
layout_page_dialog() { # view tab-index button dialog
    if advanced_show_tab "$2" "$3" 0.1 && drv click TFormAdvanced "$3" && drv wait "$4" 10000; then
        layout_view "$1" "$4"
        drv close "$4"
        drv gone "$4" 5000
    else
        layout_missing "$1"
    fi
}

layout_shown() { [[ "$(drv state TFormAdvanced "$1" | tr -d '\r')" == *"visible=1"* ]]; }

# The page takes the click once it has read the router.
layout_pppoe_shown() { drv click TFormAdvanced RBWANPPPoE && layout_shown LabMoreConfig; }

layout_advanced() {
    local index
    advanced_open || { layout_missing advanced; return 1; }
    # Each page is measured with what the router answered, and a tab picked meanwhile would give
    # way to the page the opening shows.
    e2e_poll 30 advanced_enabled btnEditPrivate
    for index in "${!LAYOUT_TABS[@]}"; do
        if advanced_show_tab "$index" "${LAYOUT_TAB_CONTROLS[$index]}" 0.1; then
            layout_view "advanced-${LAYOUT_TABS[$index]}" TFormAdvanced
        else
            layout_missing "advanced-${LAYOUT_TABS[$index]}"
        fi
    done
    layout_page_dialog private-network 0 btnEditPrivate TFormWirelessSettingEdit
    layout_page_dialog guest-network 0 btnEditGuest TFormWirelessSettingEditGuest
    layout_page_dialog access-code 1 btnEditAccessCode TFormGuestApprovalEdit
    layout_page_dialog profile 4 btnAdd TFormWirelessProfileEdit
    # With an Ethernet uplink the Ethernet WAN tab takes the Wireless Profile tab's place.
    sim_state '{"router":{"wan_state":1}}'
    if advanced_show_tab 4 RBWANAutomatic 0.1; then
        layout_view advanced-wan TFormAdvanced
        e2e_poll 10 layout_pppoe_shown
        layout_view advanced-wan-pppoe TFormAdvanced
        if drv click TFormAdvanced LabMoreConfig && drv wait TFormPPPoEAdvancedSettings 10000; then
            layout_view pppoe TFormPPPoEAdvancedSettings
            drv close TFormPPPoEAdvancedSettings
        else
            layout_missing pppoe
        fi
    else
        layout_missing advanced-wan
    fi
    sim_state '{"router":{"wan_state":0}}'
    drv close TFormAdvanced
    drv gone TFormAdvanced 10000
}

office_joined() {
    [ "$(e2e_sim_admin GET /admin/state | jq -r .router.uplink.wlc_ssid)" = OfficeWpa2 ]
}

layout_key_prompt_and_connecting() {
    local row
    row=$(row_of OfficeWpa2)
    if [ -z "$row" ] || ! drv row TFormSiteSurvey WirelessListView "$row" || ! sleep 1 ||
        ! drv click TFormSiteSurvey btnConnect || ! drv wait TFormConnectKey 10000; then
        layout_missing key-prompt
        layout_missing connecting
        return 1
    fi
    layout_view key-prompt TFormConnectKey
    enter_key wpa2-secret
    if drv wait TFormConnecting 10000; then
        layout_view connecting TFormConnecting
    else
        layout_missing connecting
    fi
    # The join ends before the next language puts the router back as it was, and the list
    # marks the network joined.
    e2e_poll 30 office_joined && e2e_poll 30 layout_marked_joined
}

layout_marked_joined() { survey_rows | grep -q "^OfficeWpa2	[^	]"; }

# The pop-up the router's waiting guest brings up at login (the language's router state has it).
layout_guest_popup() {
    if drv wait TFormApproveNotice 30000; then
        layout_view guest-popup TFormApproveNotice
        drv click TFormApproveNotice btnIgnore
        drv gone TFormApproveNotice 10000
    else
        layout_missing guest-popup
    fi
    sim_state '{"router":{"popup_enabled":0}}'
}

layout_language() { # registry name, DPI
    LAYOUT_LANGUAGE=$1
    LAYOUT_DPI=$2
    # Each language starts from the router as it was: no uplink and no stored profile, so
    # Connect asks for the key; and a guest waits for approval.
    sim_state "$LAYOUT_ROUTER"
    sim_state "{\"router\":{\"popup_enabled\":1,\"guests\":$CAFE_WAITING}}"
    e2e_reg "HKLM\\$E2E_SETTINGS_KEY" /v Language /d "$1"
    e2e_reg "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d "$2"
    e2e_link_fonts "$1"
    # The start ends the cell before's program (the router was put back meanwhile).
    app_start || { layout_missing code-dialog; return 1; }
    layout_view code-dialog TFormAdministration
    if enter_code "$WRONG_CODE" && drv wait TFormMesg2 20000; then
        layout_view message TFormMesg2
        drv click TFormMesg2 btnOK && drv gone TFormMesg2 5000
    else
        layout_missing message
    fi
    need_login || { layout_missing site-survey; return 1; }
    # The guest pop-up comes with the first poll of waiting guests, seconds after the login; it
    # is shot first, while nothing of the join covers it.
    layout_guest_popup
    # The site survey window is checked once it lists the network joined (its status column
    # translated).
    if drv wait TFormSiteSurvey 30000 && e2e_poll 30 survey_listed; then
        layout_key_prompt_and_connecting
        layout_view site-survey TFormSiteSurvey
        layout_advanced
    else
        layout_missing site-survey
    fi
}

# Views as rows, language@DPI as columns: the findings in each (- where it was not checked).
layout_table() {
    local cells views cell view count line
    cells=$(cut -f1 "$LAYOUT_VIEWS" "$LAYOUT_FINDINGS" | awk '!seen[$0]++')
    views=$(cut -f2 "$LAYOUT_VIEWS" "$LAYOUT_FINDINGS" | awk '!seen[$0]++')
    line=$(printf '%-26s' window)
    for cell in $cells; do line+=$(printf ' %s' "$cell"); done
    echo "$line"
    for view in $views; do
        line=$(printf '%-26s' "$view")
        for cell in $cells; do
            count=$(awk -F'\t' -v c="$cell" -v v="$view" '$1 == c && $2 == v' "$LAYOUT_FINDINGS" |
                wc -l)
            if [ "$count" = 0 ] && ! grep -qxF "$cell	$view" "$LAYOUT_VIEWS"; then count=-; fi
            line+=$(printf " %${#cell}s" "$count")
        done
        echo "$line"
    done
    echo "overflows and other findings: $(wc -l <"$LAYOUT_FINDINGS")"
}

# One page with every shot, a thumbnail each, grouped by window.
layout_gallery() {
    local page=$E2E_WORK/gallery.html shot name
    {
        echo '<!DOCTYPE html><html><head><meta charset="utf-8"><title>Pathwise windows</title>'
        echo '<style>figure{display:inline-block;margin:4px}img{max-width:240px;border:1px solid #888}</style>'
        echo '</head><body><h1>Every window in every language checked</h1>'
        for view in $(cut -f2 "$LAYOUT_VIEWS" | awk '!seen[$0]++'); do
            echo "<h2>$view</h2>"
            for shot in "$E2E_WORK"/gallery/"$view"-*.png; do
                [ -f "$shot" ] || continue
                name=$(basename "$shot")
                echo "<figure><a href=\"gallery/$name\"><img src=\"gallery/$name\" loading=\"lazy\"></a>"
                echo "<figcaption>${name#"$view"-}</figcaption></figure>"
            done
        done
        echo '</body></html>'
    } >"$page"
}

layout_checked() {
    LAYOUT_FINDINGS=$E2E_WORK/layout-findings.tsv
    LAYOUT_VIEWS=$E2E_WORK/layout-views.tsv
    : >"$LAYOUT_FINDINGS"
    : >"$LAYOUT_VIEWS"
    mkdir -p "$E2E_WORK/gallery"
    LAYOUT_ROUTER=$(e2e_sim_admin GET /admin/state |
        jq -c '.router | {router: {uplink, profiles, popup_enabled, guests}}')
    export KIT_LAYOUT_CHECK="Z:${E2E_WORK//\//\\}\\layout-raw.tsv"
    # The survey's scan ends at the first poll: the list is what is measured, not the wait.
    LAYOUT_SCAN_POLLS=$(e2e_sim_admin GET /admin/state |
        jq -c '{settings: {scan_polls: .settings.scan_polls}}')
    sim_state '{"settings":{"scan_polls":1}}'
    local language dpi cell start cells=$LAYOUT_CELLS
    if [ -z "$cells" ]; then
        for language in $LAYOUT_LANGUAGES; do
            for dpi in $LAYOUT_DPIS; do cells+=" $language@$dpi"; done
        done
    fi
    for cell in $cells; do
        start=$SECONDS
        layout_language "${cell%@*}" "${cell#*@}"
        e2e_log "layout: ${cell%@*} at ${cell#*@} DPI checked in $((SECONDS - start)) s"
    done
    app_stop
    sim_state "$LAYOUT_ROUTER"
    sim_state "$LAYOUT_SCAN_POLLS"
    e2e_reg "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d 96
    e2e_wine reg delete "HKLM\\$E2E_SETTINGS_KEY" /v Language /f >/dev/null 2>&1
    e2e_link_fonts English
    unset KIT_LAYOUT_CHECK
    layout_table | tee "$E2E_WORK/layout-table.txt"
    layout_gallery
    e2e_log "layout gallery: $E2E_WORK/gallery.html"
    [ ! -s "$LAYOUT_FINDINGS" ] || { e2e_log "layout: $(wc -l <"$LAYOUT_FINDINGS") findings"; return 1; }
}

run_layout_scenarios() {
    scenario "every window fits and is reached by Tab (${LAYOUT_CELLS:-$LAYOUT_LANGUAGES at $LAYOUT_DPIS DPI})" \
        layout_checked
}
