#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# The game as a screen reader meets it: on a D-Bus session with the AT-SPI bus, in an X server
# of its own, its accessible tree and the events it sends are read from outside (check.py)
# while the game is driven with the mouse.
#
# usage: a11y.sh path/to/qelvo path/to/xwindow path/to/picture-folder
set -euo pipefail

program=$(realpath "$1")
xwindow=$(realpath "$2")
pictures=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
. "$here/../x11/xserver.sh"

bus_pids=()
trap 'kill "${bus_pids[@]}" 2>/dev/null; [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID"; finish' EXIT
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
bus_pids+=($!)
bus_up() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress; }
wait_for 20 bus_up || fail "the AT-SPI bus did not start"
/usr/libexec/at-spi2-registryd >"$work/registry.log" 2>&1 &
bus_pids+=($!)
dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true

mkdir "$work/game"
cp -r "$pictures" "$work/game/picture"
# check.py starts the game itself, once it listens, so as to hear what is said at start.
status=0
/usr/bin/python3 "$here/check.py" "$xwindow" "$program" "$work/game" "$work/game.log" || status=$?
if grep -q . "$work/game.log"; then
    echo "the game printed:" >&2
    sed 's/^/    /' "$work/game.log" >&2
    grep -qE "QTextCursor|QAccessible|out of range" "$work/game.log" && fail "Qt warned while a screen reader listened"
fi
[ "$status" -eq 0 ] || fail "check.py failed"
echo "PASS"
