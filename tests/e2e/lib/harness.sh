# Shared pieces of the Wine end-to-end runs (sourced by run.sh and scripts/demo): a throwaway
# pair of network namespaces joined by a veth pair (the router's side runs routersim, the
# computer's side runs Wine), a display, a fresh Wine prefix whose registry makes the
# namespace's adapter the router's USB network function, and the driver.
#
# Callers set E2E_WORK (a fresh folder for logs and screenshots) and call e2e_setup;
# e2e_teardown undoes everything. The Wine prefix lives in a temporary folder of its own.

E2E_WINE=/usr/lib/wine/wine64
E2E_WINESERVER=/usr/lib/wine/wineserver
E2E_ROUTER_IP=10.231.0.1
E2E_HOST_IP=10.231.0.2
E2E_ROUTER_PORT=8080
E2E_SUPERVISOR_CODE=12345678
E2E_HARDWARE_ID='USB\VID_3E71&PID_0A21'
E2E_SETTINGS_KEY='Software\Norvane\Norvane QX-410ZKP Wireless Router Utilities'
E2E_NET_CLASS_KEY='HKLM\SYSTEM\CurrentControlSet\Control\Class\{4D36E972-E325-11CE-BFC1-08002BE10318}'

# What went wrong last is kept beside the log, so a failed scenario's summary line can say it.
e2e_remark() { [ -z "${E2E_WORK:-}" ] || printf '%s\n' "$1" >>"$E2E_WORK/remarks.txt"; }
e2e_log() {
    echo "e2e: $*"
    e2e_remark "$*"
}

# Prints why the runs cannot happen here, or nothing.
e2e_missing() {
    [ "$(id -u)" = 0 ] || { echo "needs root (network namespaces)"; return; }
    [ -x "$E2E_WINE" ] || { echo "wine64 is not installed ($E2E_WINE)"; return; }
    command -v ip >/dev/null || { echo "iproute2 (ip) is not installed"; return; }
    if [ -z "${E2E_DISPLAY:-}" ]; then
        command -v Xvfb >/dev/null || { echo "Xvfb is not installed"; return; }
    fi
}

# Polls a command until it succeeds; false after `seconds`.
e2e_poll() { # seconds command...
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -ge $deadline ] && return 1
        sleep 0.2
    done
}

e2e_setup_network() {
    E2E_NS_ROUTER=pwe2e-r-$$
    E2E_NS_HOST=pwe2e-h-$$
    ip netns add "$E2E_NS_ROUTER" && ip netns add "$E2E_NS_HOST" || return 1
    ip -n "$E2E_NS_HOST" link add usb0 type veth peer name lan0 netns "$E2E_NS_ROUTER" || return 1
    ip -n "$E2E_NS_ROUTER" addr add "$E2E_ROUTER_IP/24" dev lan0
    ip -n "$E2E_NS_HOST" addr add "$E2E_HOST_IP/24" dev usb0
    local ns
    for ns in "$E2E_NS_ROUTER" "$E2E_NS_HOST"; do ip -n "$ns" link set lo up; done
    ip -n "$E2E_NS_ROUTER" link set lan0 up
    ip -n "$E2E_NS_HOST" link set usb0 up
    ip -n "$E2E_NS_HOST" route add default via "$E2E_ROUTER_IP"
}

# Wine's name for an interface of the computer's namespace (usb0 unless named): the interface
# index in a fixed GUID form.
e2e_adapter_guid() { # [interface]
    local index
    index=$(ip -n "$E2E_NS_HOST" -o link show "${1:-usb0}" | cut -d: -f1)
    printf '{%08X-0000-0000-0000-4E6574446576}' "$index"
}

# The computer's Wi-Fi: a second pair, wlan0 towards the router's namespace in a subnet of its
# own, carrying the traffic to the router's address and the Wi-Fi adapter's default gateway.
# Wine reports it as IEEE 802.11 only to a run whose Wine processes (the server and its
# services included, so started afresh) preload the wireless link library: e2e_wine does that
# while E2E_WIRELESS_PRELOAD names the library.
E2E_WIFI_ROUTER_IP=10.231.1.1
E2E_WIFI_HOST_IP=10.231.1.2
E2E_WIFI_INTERFACE=wlan0
e2e_add_wifi_link() {
    ip -n "$E2E_NS_HOST" link add "$E2E_WIFI_INTERFACE" type veth peer name wl0 \
        netns "$E2E_NS_ROUTER" || return 1
    ip -n "$E2E_NS_ROUTER" addr add "$E2E_WIFI_ROUTER_IP/24" dev wl0
    ip -n "$E2E_NS_HOST" addr add "$E2E_WIFI_HOST_IP/24" dev "$E2E_WIFI_INTERFACE"
    ip -n "$E2E_NS_ROUTER" link set wl0 up
    ip -n "$E2E_NS_HOST" link set "$E2E_WIFI_INTERFACE" up
    ip -n "$E2E_NS_HOST" route add "$E2E_ROUTER_IP/32" via "$E2E_WIFI_ROUTER_IP"
    ip -n "$E2E_NS_HOST" route add default via "$E2E_WIFI_ROUTER_IP" metric 10
}
e2e_remove_wifi_link() { ip -n "$E2E_NS_HOST" link del "$E2E_WIFI_INTERFACE" 2>/dev/null; }

e2e_setup_display() {
    if [ -n "${E2E_DISPLAY:-}" ]; then
        E2E_X=$E2E_DISPLAY
        return
    fi
    # Xvfb takes the first free display itself and names it once it accepts clients, so runs
    # started side by side never pick the same one.
    local named=$E2E_WORK/xvfb.display
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768}x24" -nolisten tcp 3>"$named" >"$E2E_WORK/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    e2e_poll 30 grep -q . "$named" || return 1
    E2E_X=:$(head -n 1 "$named")
}

# Runs a Windows program in the computer's namespace with the run's prefix and display.
# E2E_DLL_OVERRIDES adds DLL load orders (e.g. "wlanapi=n").
e2e_wine() {
    local preload=()
    [ -z "${E2E_WIRELESS_PRELOAD:-}" ] ||
        preload=(LD_PRELOAD="$E2E_WIRELESS_PRELOAD" E2E_WIRELESS_INTERFACE="$E2E_WIFI_INTERFACE")
    ip netns exec "$E2E_NS_HOST" env WINEPREFIX="$E2E_PREFIX" DISPLAY="$E2E_X" "${preload[@]}" \
        WINEDEBUG="${E2E_WINEDEBUG:--all}" \
        WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d${E2E_DLL_OVERRIDES:+;$E2E_DLL_OVERRIDES}" \
        "$E2E_WINE" "$@"
}

e2e_reg() { e2e_wine reg add "$@" /f >/dev/null 2>&1; }

# Wine draws the dialog font's missing scripts with linked fonts, from the Debian font packages
# that scripts/setup installs. Measured here: Wine takes a script's glyphs from the first linked
# font only, so the language to be shown puts its script's font first for the next start, as a
# Windows of that language does: Japanese, Chinese and Korean, Thai; every other language
# (Wine's Tahoma has Latin and Cyrillic, not Greek) a sans serif of Tahoma's kind, so that
# Greek is not drawn with a wide East Asian font.
# Thai is shaped with the face's own glyphs, never its linked ones, and Wine's Tahoma has none
# (a Windows Tahoma has): a Thai start takes Tahoma out of the prefix, so that its first linked
# font, the Thai face, stands in for it in every character set and in the title bars.
e2e_link_fonts() { # [language]
    local face links japanese='ipagp.ttf,IPAPGothic' chinese='wqy-microhei.ttc,WenQuanYi Micro Hei'
    local thai='Loma.ttf,Loma' latin='DejaVuSans.ttf,DejaVu Sans' language=${1:-}
    local fonts=$E2E_PREFIX/drive_c/windows/Fonts
    case "${language,,}" in
    japanese) links="$japanese\0$chinese\0$thai\0$latin" ;;
    chinese* | korean) links="$chinese\0$japanese\0$thai\0$latin" ;;
    thai) links="$thai\0$latin\0$japanese\0$chinese" ;;
    *) links="$latin\0$japanese\0$chinese\0$thai" ;;
    esac
    # The prefix keeps the links: languages of the same script need no new ones.
    [ "$links" != "${E2E_FONT_LINKS:-}" ] || return 0
    E2E_FONT_LINKS=$links
    if [ "${language,,}" = thai ]; then
        rm -f "$fonts/tahoma.ttf" "$fonts/tahomabd.ttf"
    else
        # Windows has Tahoma, the dialogs' face; Wine's own (fonts-wine) is not found unless it
        # is among the prefix's fonts, and the first linked font then draws every script.
        cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$fonts/" \
            2>/dev/null
    fi
    for face in Tahoma "Microsoft Sans Serif" "MS Shell Dlg" "MS Shell Dlg 2"; do
        e2e_reg 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
            /v "$face" /t REG_MULTI_SZ /d "$links"
    done
}

e2e_setup_prefix() {
    local start=$SECONDS
    e2e_wine wineboot --init >"$E2E_WORK/wineboot.log" 2>&1 || return 1
    # A virtual desktop: windows close without the window manager's time-out, and it has a tray.
    e2e_reg 'HKCU\Software\Wine\Explorer' /v Desktop /d Default
    e2e_reg 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "${E2E_SCREEN:-1024x768}"
    e2e_link_fonts
    # The computer's side of the pair is the router's USB network function.
    e2e_reg "$E2E_NET_CLASS_KEY\\0000" /v NetCfgInstanceId /d "$(e2e_adapter_guid)"
    e2e_reg "$E2E_NET_CLASS_KEY\\0000" /v ComponentId /d "$E2E_HARDWARE_ID"
    # What the installer creates, and the router's address inside the namespace.
    e2e_reg "HKLM\\$E2E_SETTINGS_KEY" /ve /d ""
    e2e_reg "HKCU\\$E2E_SETTINGS_KEY" /v RouterAddress /d "$E2E_ROUTER_IP:$E2E_ROUTER_PORT"
    E2E_PREFIX_SECONDS=$((SECONDS - start))
}

e2e_start_routersim() { # routersim binary
    ip netns exec "$E2E_NS_ROUTER" env ROUTERSIM_SUPERVISOR_CODE="$E2E_SUPERVISOR_CODE" \
        "$1" --listen "$E2E_ROUTER_IP:$E2E_ROUTER_PORT" --log "$E2E_WORK/requests.jsonl" \
        >"$E2E_WORK/routersim.out" 2>"$E2E_WORK/routersim.err" &
    E2E_ROUTERSIM_PID=$!
    e2e_poll 10 grep -qs ready "$E2E_WORK/routersim.out" || return 1
    # Printed before the ready line: the admin endpoint's token for this run.
    E2E_ROUTERSIM_TOKEN=$(sed -n 's/^routersim admin token //p' "$E2E_WORK/routersim.out")
}

# routersim's admin endpoint: from loopback inside the router's namespace, with the token.
e2e_sim_admin() { # method path [json]
    ip netns exec "$E2E_NS_ROUTER" curl -s --interface 127.0.0.1 -X "$1" \
        -H "X-Routersim-Token: $E2E_ROUTERSIM_TOKEN" -H 'Content-Type: application/json' \
        ${3:+-d "$3"} "http://$E2E_ROUTER_IP:$E2E_ROUTER_PORT$2"
}

# True when routersim recorded a request whose method and target are exactly these.
e2e_requested() { # method target
    grep -F "\"method\":\"$1\"" "$E2E_WORK/requests.jsonl" 2>/dev/null |
        grep -F "\"target\":\"$2\"" >/dev/null
}

e2e_setup() {
    mkdir -p "$E2E_WORK/shots"
    E2E_PREFIX=$(mktemp -d /tmp/pwe2e-prefix.XXXXXX)/prefix
    e2e_setup_network || { e2e_log "cannot build the network namespaces"; return 1; }
    e2e_setup_display || { e2e_log "cannot start Xvfb"; return 1; }
    e2e_setup_prefix || { e2e_log "wineboot failed (see $E2E_WORK/wineboot.log)"; return 1; }
}

# Saves the whole screen; never fails the run.
e2e_shot() { # name
    import -display "$E2E_X" -window root "$E2E_WORK/shots/$1.png" 2>/dev/null ||
        xwd -display "$E2E_X" -root -out "$E2E_WORK/shots/$1.xwd" 2>/dev/null || true
}

e2e_teardown() {
    if [ -n "${E2E_NS_HOST:-}" ] && [ -d "${E2E_PREFIX:-}" ]; then
        ip netns exec "$E2E_NS_HOST" env WINEPREFIX="$E2E_PREFIX" "$E2E_WINESERVER" -k 2>/dev/null
    fi
    [ -n "${E2E_ROUTERSIM_PID:-}" ] && kill "$E2E_ROUTERSIM_PID" 2>/dev/null
    [ -n "${E2E_XVFB_PID:-}" ] && kill "$E2E_XVFB_PID" 2>/dev/null
    [ -n "${E2E_NS_HOST:-}" ] && ip netns del "$E2E_NS_HOST" 2>/dev/null
    [ -n "${E2E_NS_ROUTER:-}" ] && ip netns del "$E2E_NS_ROUTER" 2>/dev/null
    wait 2>/dev/null
    [ -n "${E2E_PREFIX:-}" ] && rm -rf "$(dirname "$E2E_PREFIX")"
    return 0
}
