# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# Sourced by the X tests: a scratch folder, an X server of the test's own, and helpers to look
# at and drive the game's windows from outside. close_window and pixels need $xwindow, the
# path of tests/x11/xwindow.

work=$(mktemp -d)
server_pid=""
game_pid=""
wm_pid=""

finish() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
# A helper that fails outside fail() still says where.
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR

fail() {
    echo "FAIL: $*" >&2
    xwininfo -root -tree 2>/dev/null | grep -E '"(Form[0-9]|qelvo)"' >&2 || true
    # What the programs of the run printed, which goes with the scratch folder.
    local log
    for log in "$work"/*.log; do
        [ -s "$log" ] || continue
        echo "-- the last of $(basename "$log"):" >&2
        tail -n 30 "$log" >&2
    done
    exit 1
}

# Waits up to $1 seconds for the command that follows to succeed.
wait_for() {
    local seconds=$1
    shift
    local tries=$((seconds * 20))
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.05
    done
}

# Prints "id x y width height" of the mapped top-level window with the given title.
window() {
    xwininfo -name "$1" 2>/dev/null | awk '
        /Window id:/ { id = $4 }
        /Absolute upper-left X:/ { x = $4 }
        /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 }
        /Height:/ { h = $2 }
        /Map State: IsViewable/ { mapped = 1 }
        END { if (mapped) print id, x, y, w, h; else exit 1 }'
}

mapped() { window "$1" >/dev/null; }
gone() { ! mapped "$1"; }
# Prints the id of the error report once it is mapped. Qt creates the report's window a
# moment before it maps it, and the program's 1x1 client leader shares its title.
report_window() {
    local id
    for id in $(xwininfo -root -tree | grep -E '^ *0x[0-9a-f]+ "qelvo": \(' | awk '{ print $1 }'); do
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' && { echo "$id"; return 0; }
    done
    return 1
}
report_shown() { report_window >/dev/null; }
running() { kill -0 "$game_pid" 2>/dev/null; }
stopped() { ! running; }

# Clicks at a point of a window's client area, in pixels.
click() {
    local id
    id=$(window "$1" | cut -d' ' -f1)
    xdotool mousemove --window "$id" "$2" "$3" click 1
}

# Closes a window as its close box would.
close_window() {
    "$xwindow" close "$(window "$1" | cut -d' ' -f1)"
}

# Returns once the program has handled everything sent to it before, by way of one of its
# windows: it answers the window manager's ping only then. A check that something did not
# happen comes after this.
settle() {
    "$xwindow" ping "$(window "$1" | cut -d' ' -f1)" || fail "the program did not answer through $1"
}

# Where the tests expect the game's windows and controls (see the file).
layout_file="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/layout.txt"
# Prints "left top width height" in pixels: a window's on the screen, a control's within its
# window's client area, its containers' places and borders added. A name is as in the file
# ("Form1.Command1").
place_of() {
    awk -v want="$1" '
        $1 == "scale" { scale = $2 }
        $1 == "place" { x[$2] = $3; y[$2] = $4; w[$2] = $5; h[$2] = $6 }
        $1 == "border" { b[$2] = $3 }
        END {
            if (!(want in x)) { print "tests/layout.txt has no place " want > "/dev/stderr"; exit 1 }
            n = split(want, part, ".")
            left = x[want] / scale; top = y[want] / scale
            name = part[1]
            for (i = 2; i < n; i++) {
                name = name "." part[i]
                left += x[name] / scale + b[name]; top += y[name] / scale + b[name]
            }
            printf "%d %d %d %d\n", left, top, w[want] / scale, h[want] / scale
        }' "$layout_file"
}
# Prints the centre of a control within its window's client area.
centre_of() {
    local left top width height
    read -r left top width height < <(place_of "$1")
    echo "$((left + width / 2)) $((top + height / 2))"
}
# Clicks the middle of a control ("Form3.Command3") in its window.
press() {
    # shellcheck disable=SC2046
    click "${1%%.*}" $(centre_of "$1")
}

# Fails unless the window with the given title is mapped at the given place and size.
expect_place() {
    local x y w h
    read -r _ x y w h < <(window "$1") || fail "$1 is not on screen"
    [ "$x $y $w $h" = "$2 $3 $4 $5" ] || fail "$1 at $x,$y ${w}x$h, wanted $2,$3 ${4}x$5"
}

# Waits for the game's start-up windows and checks that they stand at their places.
expect_start_up() {
    wait_for 20 mapped Form1 || fail "the briefing window did not appear"
    wait_for 20 mapped Form2 || fail "the portrait window did not appear"
    # shellcheck disable=SC2046
    expect_place Form1 $(place_of Form1)
    # shellcheck disable=SC2046
    expect_place Form2 $(place_of Form2)
}

# Prints the titles of the game's top-level windows from the top of the stack down: the
# window manager's list where one runs (the root's children are then its frames), else the
# root's children.
stacking() {
    local id
    if wm_running; then
        for id in $(xprop -root _NET_CLIENT_LIST_STACKING | grep -oE '0x[0-9a-f]+' | tac); do
            xprop -id "$id" WM_NAME | sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p'
        done
    else
        xwininfo -root -children | sed -n 's/^ *0x[0-9a-f]* "\([^"]*\)".*/\1/p'
    fi | grep -E '^Form[0-9]$' | tr '\n' ' '
}

# True when the window with the given id has the keyboard focus.
has_focus() {
    [ "$(printf '0x%x' "$(xdotool getwindowfocus)")" = "$1" ]
}

# Brings a window to the front with the focus as a user would: through the window manager
# where one runs, else directly, as nothing else raises a window then.
bring_to_front() {
    local id
    id=$(window "$1" | cut -d' ' -f1) || fail "$1 is not on screen"
    if wm_running; then
        xdotool windowactivate --sync "$id"
    else
        xdotool windowraise "$id" windowfocus --sync "$id"
    fi
}

# True when the platform's active window has the given title, as $foreground (a program
# started like the game) tells it.
is_foreground() {
    [ "$("${launcher[@]}" "$foreground" | tr -d '\r')" = "$1" ]
}

# Fails unless the window with the given title is in front of the game's others and has the
# keyboard focus, as a window just shown must be. With $foreground set, the platform's active
# window stands for the X focus.
expect_active() {
    local id order
    id=$(window "$1" | cut -d' ' -f1) || fail "$1 is not on screen"
    if [ -n "${foreground:-}" ]; then
        wait_for 5 is_foreground "$1" ||
            fail "$1 ($2) is not the active window: $("${launcher[@]}" "$foreground" | tr -d '\r') is"
    else
        wait_for 5 has_focus "$id" || fail "$1 ($2) does not have the keyboard focus"
    fi
    order=$(stacking)
    [ "${order%% *}" = "$1" ] || fail "$1 ($2) is not in front: the stacking from the top is '$order'"
}

# Prints the pixels of a rectangle of a window's client area.
pixels() {
    "$xwindow" pixels "$(window "$1" | cut -d' ' -f1)" "$2" "$3" "$4" "$5"
}

# Waits for the game to end by itself and checks its exit code.
expect_exit() {
    wait_for 10 stopped || fail "the program did not end"
    set +e
    wait "$game_pid"
    local status=$?
    set -e
    game_pid=""
    [ "$status" -eq "$1" ] || fail "the program ended with exit code $status, wanted $1"
}

# A display of our own; Xvfb picks a free number and tells it.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
server_pid=$!
exec 3>&-
wait_for 10 test -s "$work/display" || fail "the X server did not start"
export DISPLAY=":$(head -n 1 "$work/display")"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work"
# No session bus: with none named, a program's first look for one starts dbus-launch on the
# display, which outlives the test. A test that needs one starts its own.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# Starts openbox on the display and waits until it manages windows.
start_window_manager() {
    openbox --sm-disable >"$work/wm.log" 2>&1 &
    wm_pid=$!
    wait_for 20 wm_running || fail "the window manager did not start"
}
