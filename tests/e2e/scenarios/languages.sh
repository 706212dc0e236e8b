# The supervisor code dialog and the wrong-code notice in other languages, with a screenshot of
# each: the texts on screen are those of the language's section, and the screenshots show
# whether Wine draws the script (the prefix links fonts for Japanese, Chinese, Korean and Thai).
# Uses the helpers of pathwise.sh.

LANGUAGE_SOURCES=$here/../../windows/res/lang

# The value of a key in a language's source file.
section_text() { # file key
    grep -m1 "^$2=" "$1" | cut -d= -f2- | tr -d '\r'
}

shown_text() { # form control
    drv text "$1" "$2" | tr -d '\r'
}

# The window's own layout check (as the layout group runs it on every window): nothing cut,
# nothing out of its parent, every control reached by Tab.
language_layout_fits() { # form
    local raw=$E2E_WORK/layout-raw.tsv found
    : >"$raw"
    found=$(drv layout "$1" | tr -d '\r') || return 1
    [ "$found" = 0 ] && grep -q "	checked " "$raw" && return 0
    e2e_log "$1 in $LANGUAGE_NAME: $(grep -v '	-	' "$raw" | cut -f2- | tr '\n\t' '; ')"
    return 1
}

LANGUAGE_NAME=
language_shown() {
    local name=$LANGUAGE_NAME file
    file=$LANGUAGE_SOURCES/$(tr 'A-Z' 'a-z' <<<"$name").txt
    local caption notice
    caption=$(section_text "$file" 'LabAdministrationMsg->Caption')
    notice=$(section_text "$file" SupervisorCode_Error2)
    [ -n "$caption" ] && [ -n "$notice" ] || { e2e_log "$file lacks the texts"; return 1; }

    e2e_reg "HKLM\\$E2E_SETTINGS_KEY" /v Language /d "$name"
    e2e_link_fonts "$name"
    app_start || return 1
    [ "$(shown_text TFormAdministration LabAdministrationMsg)" = "$caption" ] ||
        { e2e_log "the code dialog does not show the $name text"; return 1; }
    language_layout_fits TFormAdministration || return 1
    e2e_shot "supervisor-dialog-$name"
    enter_code "$WRONG_CODE" && drv wait TFormMesg2 20000 || return 1
    [[ "$(shown_text TFormMesg2 LabMsg1)" == *"$notice"* ]] ||
        { e2e_log "the notice does not show the $name text"; return 1; }
    language_layout_fits TFormMesg2 || return 1
    e2e_shot "notice-$name"
    drv click TFormMesg2 btnOK
    app_stop
    e2e_link_fonts
    return 0
}

run_language_scenarios() {
    local name
    export KIT_LAYOUT_CHECK="Z:${E2E_WORK//\//\\}\\layout-raw.tsv"
    for name in German Japanese Russian Thai; do
        if [ ! -f "$LANGUAGE_SOURCES/$(tr 'A-Z' 'a-z' <<<"$name").txt" ]; then
            e2e_log "no $name section in the language file: no screenshots in $name"
            continue
        fi
        LANGUAGE_NAME=$name
        scenario "the code dialog and a notice in $name" language_shown
    done
    unset KIT_LAYOUT_CHECK
    e2e_wine reg delete "HKLM\\$E2E_SETTINGS_KEY" /v Language /f >/dev/null 2>&1
}
