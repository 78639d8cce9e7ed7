#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# In a Wayland session (a Wayland compositor running, WAYLAND_DISPLAY and XDG_SESSION_TYPE set,
# Qt's Wayland plugin installed) with an X display reachable, the game comes up on the X display
# at its places and says nothing about Wayland; asked for with QT_QPA_PLATFORM=wayland, it runs
# natively on Wayland.
#
# usage: wayland.sh path/to/qelvo path/to/xwindow path/to/picture-folder
set -euo pipefail

program=$(realpath "$1")
xwindow=$(realpath "$2")
pictures=$(realpath "$3")
. "$(dirname "$0")/../x11/xserver.sh"
unset QT_QPA_PLATFORM

compositor_pid=""
trap '[ -n "$compositor_pid" ] && kill "$compositor_pid" 2>/dev/null; finish' EXIT
socket="qelvo-test-$$"
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$work/weston.log" 2>&1 &
compositor_pid=$!
wait_for 20 test -S "$XDG_RUNTIME_DIR/$socket" || fail "the Wayland compositor did not start"
export WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland
mkdir "$work/game"
cp -r "$pictures" "$work/game/picture"

echo "-- a Wayland session with an X display"
(cd "$work/game" && exec "$program") >"$work/x11.log" 2>&1 &
game_pid=$!
expect_start_up
settle Form1
close_window Form2
wait_for 10 gone Form2 || fail "the portrait window did not close"
close_window Form1
expect_exit 0
if grep -qi wayland "$work/x11.log"; then
    cat "$work/x11.log" >&2
    fail "the game printed something about Wayland"
fi
echo "   both windows on the X display at their places; nothing said about Wayland"

echo "-- native Wayland when asked for"
(cd "$work/game" && QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client exec "$program") >"$work/wayland.log" 2>&1 &
game_pid=$!
titled() { grep -q "xdg_toplevel@[0-9]*\.set_title(\"$1\")" "$work/wayland.log"; }
# A program runs on one platform: windows made through the Wayland protocol are on no X display.
wait_for 20 titled Form1 || { tail -n 20 "$work/wayland.log" >&2; fail "no briefing window on Wayland"; }
wait_for 20 titled Form2 || fail "no portrait window on Wayland"
running || fail "the game ended on Wayland"
echo "   the game's windows are Wayland windows"
echo "PASS"
