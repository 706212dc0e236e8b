# PathwiseSetup.exe in a prefix of its own: a silent install into a fresh prefix, the utility
# started from its Run entry, the reinstall mode while it runs, and the uninstall. Scenarios run
# in order; each needs the one before.

SETUP_KEY="HKLM\\$E2E_SETTINGS_KEY"
SETUP_RUN_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'
SETUP_UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pathwise'
SETUP_DIR_WIN='C:\Program Files\Norvane\Pathwise'
SETUP_RUNS=0

setup_dir() { echo "$E2E_PREFIX/drive_c/Program Files/Norvane/Pathwise"; }
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# The value's data as `reg query` prints it in the given view (64 or 32); fails when missing.
setup_reg_value() { # key value view
    e2e_wine reg query "$1" /v "$2" "/reg:$3" 2>/dev/null | tr -d '\r' |
        awk -v name="$2" '$1 == name && $2 ~ /^REG_/ { sub(/^[ \t]*[^ \t]+[ \t]+REG_[A-Z_]+[ \t]+/, ""); print; found = 1 } END { exit !found }'
}
setup_key_exists() { e2e_wine reg query "$1" "/reg:$2" >/dev/null 2>&1; }

setup_expect_value() { # key value expected
    local seen
    seen=$(setup_reg_value "$1" "$2" 64) || { e2e_log "$1 $2 is missing (64-bit view)"; return 1; }
    [ "$seen" = "$3" ] || { e2e_log "$1 $2 is \"$seen\", expected \"$3\""; return 1; }
}

setup_utility_runs() { drv windows | tr -d '\r' | grep -q '^TFormMain '; }

# Runs the installer with Wine's process trace, which names every program started and its
# command line, in $E2E_WORK/$1-processes.log; the installer's exit code is printed.
setup_run_traced() { # name parameters timeout-ms
    E2E_WINEDEBUG=-all,+process drv run "$(windows_path "$E2E_SETUP")" "$2" "$3" \
        2>"$E2E_WORK/$1-processes.log" | tr -d '\r'
}

# The installer runs elevated: it starts the utility through the shell (explorer.exe with the
# program's path), which starts it as the signed-in user, and never itself. The trace quotes
# command lines with quotes and backslashes escaped; each line starts with its thread's id.
SETUP_EXPLORER_START='cmdline L"\"C:\\windows\\explorer.exe\" \"C:\\Program Files\\Norvane\\Pathwise\\Pathwise.exe\""'
SETUP_UTILITY_IMAGE='image L"C:\\Program Files\\Norvane\\Pathwise\\Pathwise.exe"'
setup_started_through_shell() { # name
    local log="$E2E_WORK/$1-processes.log" explorer thread direct
    explorer=$(grep -F "$SETUP_EXPLORER_START" "$log" | grep -c CreateProcessInternalW)
    [ "$explorer" = 1 ] || { e2e_log "$1: explorer.exe started $explorer times with the utility (see $log)"; return 1; }
    thread=$(grep -F "$SETUP_EXPLORER_START" "$log" | grep CreateProcessInternalW | cut -d: -f1)
    direct=$(grep -F "$SETUP_UTILITY_IMAGE" "$log" | grep -c "^$thread:")
    [ "$direct" = 0 ] || { e2e_log "$1: the installer started the utility itself (see $log)"; return 1; }
}

# Starts what the Run entry names, as Windows does at logon.
setup_start_from_run_entry() {
    local command
    command=$(setup_reg_value "$SETUP_RUN_KEY" Pathwise 64) || return 1
    command=${command#\"}
    command=${command%\"}
    SETUP_RUNS=$((SETUP_RUNS + 1))
    E2E_WINEDEBUG=-all,+debugstr e2e_wine "$command" >"$E2E_WORK/installed-$SETUP_RUNS.log" 2>&1 &
    SETUP_APP_PID=$!
    drv wait TFormAdministration 60000
}

setup_installs_silently() {
    local code
    # On a Brazilian Portuguese system, which the language default tells from Portuguese.
    code=$(LC_ALL=pt_BR.UTF-8 drv run "$(windows_path "$E2E_SETUP")" /S 120000 | tr -d '\r')
    [ "$code" = 0 ] || { e2e_log "PathwiseSetup.exe /S ended with $code"; return 1; }
    local file
    for file in Pathwise.exe NORVANEW32N.DLL Linkdesk.txt Readme.txt Uninstall.exe; do
        [ -f "$(setup_dir)/$file" ] || { e2e_log "$file is not installed"; return 1; }
    done
    # The settings key in the 64-bit view, and nothing in the 32-bit one.
    setup_expect_value "$SETUP_KEY" AppPath "$SETUP_DIR_WIN\\" &&
        setup_expect_value "$SETUP_KEY" Language Brazilian &&
        setup_reg_value "$SETUP_KEY" Version 64 | grep -qE '^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$' &&
        setup_reg_value "$SETUP_KEY" CompatibleVersion 64 | grep -qE '^[0-9]+(\.[0-9]+){3}$' &&
        setup_expect_value "$SETUP_KEY" AlertSendWlProfile 1 ||
        { e2e_log "the settings key lacks its values"; return 1; }
    # The users may read and set values (the utility runs unelevated), nothing more.
    local users
    users=$(drv keyaccess "$E2E_SETTINGS_KEY" | tr -d '\r' | grep ' S-1-5-32-545 ')
    [ "$users" = "allow S-1-5-32-545 0x0002001b" ] ||
        { e2e_log "the users' access to the settings key is \"$users\""; return 1; }
    if setup_key_exists "$SETUP_KEY" 32; then
        e2e_log "the settings key is in the 32-bit view too"
        return 1
    fi
    setup_expect_value "$SETUP_RUN_KEY" Pathwise "\"$SETUP_DIR_WIN\\Pathwise.exe\"" &&
        setup_expect_value "$SETUP_UNINSTALL_KEY" UninstallString "\"$SETUP_DIR_WIN\\Uninstall.exe\"" &&
        [ -f "$E2E_PREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Pathwise/Pathwise.lnk" ] ||
        { e2e_log "no Run entry, uninstall entry or Start menu entry"; return 1; }
}

setup_utility_starts_from_run_entry() {
    setup_start_from_run_entry || return 1
    e2e_shot installed-utility
    # The utility read what the installer wrote (the debug stream doubles backslashes).
    local logged="LanguageSwitch - AppPath:$SETUP_DIR_WIN\\"
    grep -qF "${logged//\\/\\\\}" "$E2E_WORK/installed-$SETUP_RUNS.log" ||
        { e2e_log "the utility did not read AppPath"; return 1; }
}

setup_reinstall_replaces_running_utility() {
    setup_utility_runs || { e2e_log "the installed utility is not running"; return 1; }
    # The user's settings, and a file the reinstall must bring back.
    e2e_reg "HKCU\\$E2E_SETTINGS_KEY" /v ReadMinimise /d 1
    e2e_reg "$SETUP_KEY" /v Language /d German /reg:64
    e2e_reg "$SETUP_KEY" /v ReadDisconnectInfo /d 1 /reg:64
    rm -f "$(setup_dir)/Readme.txt"
    local old=$SETUP_APP_PID code
    # Started through the shell with the parameters the utility's reinstall passes.
    code=$(setup_run_traced reinstall '/z "Reinstall"' 120000)
    [ "$code" = 0 ] || { e2e_log "the reinstall mode ended with $code"; return 1; }
    e2e_poll 30 sh -c "! kill -0 $old 2>/dev/null" || { e2e_log "the old utility still runs"; return 1; }
    [ -f "$(setup_dir)/Readme.txt" ] || { e2e_log "the files were not replaced"; return 1; }
    drv wait TFormAdministration 60000 || { e2e_log "the new utility did not start"; return 1; }
    e2e_shot reinstalled-utility
    setup_expect_value "HKCU\\$E2E_SETTINGS_KEY" ReadMinimise 1 &&
        setup_expect_value "$SETUP_KEY" Language German &&
        setup_expect_value "$SETUP_KEY" ReadDisconnectInfo 1 &&
        setup_started_through_shell reinstall
}

# The wizard, as a user goes through it: Next on the folder and language pages, then Finish with
# "Run Pathwise" ticked. The pages' default button is the same one throughout; pressing it while
# the files are copied does nothing.
setup_finish_page_starts_utility_through_shell() {
    setup_utility_runs || { e2e_log "the utility is not running before the wizard"; return 1; }
    local code_file="$E2E_WORK/wizard.code" setup_pid tries=0
    (setup_run_traced wizard '' 180000 >"$code_file") &
    setup_pid=$!
    while kill -0 "$setup_pid" 2>/dev/null && [ $tries -lt 60 ]; do
        sleep 2
        [ $tries = 1 ] && e2e_shot installer-wizard
        drv boxkey 32 >/dev/null 2>&1
        tries=$((tries + 1))
    done
    wait "$setup_pid"
    [ "$(cat "$code_file")" = 0 ] || { e2e_log "the wizard ended with $(cat "$code_file")"; return 1; }
    drv wait TFormAdministration 60000 || { e2e_log "Finish did not start the utility"; return 1; }
    setup_started_through_shell wizard
}

setup_uninstall_leaves_nothing() {
    setup_utility_runs || { e2e_log "the utility is not running before the uninstall"; return 1; }
    local code
    code=$(drv run "$SETUP_DIR_WIN\\Uninstall.exe" /S 60000 | tr -d '\r')
    [ "$code" = 0 ] || { e2e_log "Uninstall.exe /S ended with $code"; return 1; }
    # The uninstaller goes on from a copy of itself in the temporary folder.
    e2e_poll 60 sh -c "! test -e \"$E2E_PREFIX/drive_c/Program Files/Norvane\"" ||
        { e2e_log "files are left: $(ls "$(setup_dir)" 2>/dev/null | tr '\n' ' ')"; return 1; }
    if setup_utility_runs; then
        e2e_log "the utility still runs"
        return 1
    fi
    local view
    for view in 64 32; do
        if setup_key_exists "$SETUP_KEY" $view || setup_key_exists "HKCU\\$E2E_SETTINGS_KEY" $view ||
            setup_key_exists "$SETUP_UNINSTALL_KEY" $view ||
            setup_reg_value "$SETUP_RUN_KEY" Pathwise $view >/dev/null; then
            e2e_log "registry entries are left ($view-bit view)"
            return 1
        fi
    done
    [ ! -e "$E2E_PREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Pathwise" ] ||
        { e2e_log "the Start menu entry is left"; return 1; }
}

run_installer_scenarios() {
    if [ -z "${E2E_SETUP:-}" ]; then
        results+=("FAIL  PathwiseSetup.exe is not built")
        failed=1
        return
    fi
    # A prefix of its own, fresh: nothing of the utility in it.
    local shared_prefix=$E2E_PREFIX
    E2E_PREFIX=$(mktemp -d /tmp/pwe2e-setup.XXXXXX)/prefix
    if e2e_wine wineboot --init >"$E2E_WORK/wineboot-setup.log" 2>&1; then
        # Wine keeps a key's access list only while its server runs: one that stays till the end.
        e2e_wine "$E2E_WINESERVER" -w 2>/dev/null
        e2e_wine "$E2E_WINESERVER" -p >/dev/null 2>&1 &
        e2e_reg 'HKCU\Software\Wine\Explorer' /v Desktop /d Default
        e2e_reg 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768
        scenario "PathwiseSetup.exe /S installs into a fresh prefix (64-bit view)" setup_installs_silently
        scenario "the installed utility starts from its Run entry" setup_utility_starts_from_run_entry
        scenario "the reinstall mode replaces the running utility and keeps the settings" \
            setup_reinstall_replaces_running_utility
        scenario "the wizard's Finish page starts the utility as the signed-in user" \
            setup_finish_page_starts_utility_through_shell
        scenario "the uninstall closes the utility and leaves nothing" setup_uninstall_leaves_nothing
    else
        results+=("FAIL  wineboot failed for the installer's prefix (see $E2E_WORK/wineboot-setup.log)")
        failed=1
    fi
    e2e_wine "$E2E_WINESERVER" -k 2>/dev/null
    e2e_wine "$E2E_WINESERVER" -w 2>/dev/null
    # Wine's last processes may still be writing into the prefix.
    e2e_poll 10 rm -rf "$(dirname "$E2E_PREFIX")" 2>/dev/null
    E2E_PREFIX=$shared_prefix
}
