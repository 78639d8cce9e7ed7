#!/usr/bin/env bash
# Runs the real executable in an X server of its own and checks from outside what a user
# sees: where the windows stand, which is in front, that Enter closes the portrait window, and
# that without its pictures the program reports the failure and ends by itself.
#
# usage: startup.sh path/to/qelvo path/to/picture-folder
set -euo pipefail

program=$(realpath "$1")
pictures=$(realpath "$2")
work=$(mktemp -d)
server_pid=""
game_pid=""

finish() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "FAIL: $*" >&2
    xwininfo -root -tree 2>/dev/null | grep -E '"(Form[0-9]|qelvo)"' >&2 || true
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
report_shown() { xwininfo -root -tree | grep -q '"qelvo": ("qelvo"'; }
running() { kill -0 "$game_pid" 2>/dev/null; }
stopped() { ! running; }

# A display of our own; Xvfb picks a free number and tells it.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
server_pid=$!
exec 3>&-
wait_for 10 test -s "$work/display" || fail "the X server did not start"
export DISPLAY=":$(head -n 1 "$work/display")"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work"

echo "-- start-up with the pictures"
mkdir "$work/game"
cp -r "$pictures" "$work/game/picture"
(cd "$work/game" && exec "$program") >"$work/game.log" 2>&1 &
game_pid=$!
wait_for 20 mapped Form1 || fail "the briefing window did not appear"
wait_for 20 mapped Form2 || fail "the portrait window did not appear"

read -r briefing_id x y w h < <(window Form1)
[ "$x $y $w $h" = "258 103 305 416" ] || fail "briefing window at $x,$y ${w}x$h, wanted 258,103 305x416"
read -r portrait_id x y w h < <(window Form2)
[ "$x $y $w $h" = "287 163 113 117" ] || fail "portrait window at $x,$y ${w}x$h, wanted 287,163 113x117"

# xwininfo lists the root's children from the top of the stack down.
order=$(xwininfo -root -children | grep -oE '"Form[12]"' | tr -d '"' | tr '\n' ' ')
[ "$order" = "Form2 Form1 " ] || fail "stacking from the top is '$order', wanted the portrait window first"
wait_for 5 test "$(printf '0x%x' "$(xdotool getwindowfocus)")" = "$portrait_id" \
    || fail "the portrait window does not have the keyboard focus"
echo "   both windows at their places, the portrait window in front with the focus"

xdotool key Return
wait_for 10 gone Form2 || fail "Enter did not close the portrait window"
sleep 0.3
running || fail "the program ended with the briefing window still open"
mapped Form1 || fail "the briefing window went away with the portrait window"
echo "   Enter closed the portrait window; the briefing window stays"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""

echo "-- start-up without the picture folder"
mkdir "$work/empty"
(cd "$work/empty" && exec "$program") >"$work/empty.log" 2>&1 &
game_pid=$!
wait_for 20 report_shown || fail "no error report appeared"
mapped Form1 || fail "the briefing window was not on screen with the report"
gone Form2 || fail "the portrait window opened although the map could not be loaded"
report_id=$(xwininfo -root -tree | grep '"qelvo": ("qelvo"' | awk '{ print $1 }' | head -n 1)
xdotool windowfocus --sync "$report_id" key Return
wait_for 10 stopped || fail "the program did not end after the report was dismissed"
set +e
wait "$game_pid"
status=$?
set -e
game_pid=""
[ "$status" -eq 1 ] || fail "the program ended with exit code $status, wanted 1"
echo "   the report came up over the briefing window; once dismissed, the program ended (exit 1)"
echo "PASS"
