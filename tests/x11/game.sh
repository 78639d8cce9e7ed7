#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# Runs the real executable in an X server of its own and drives it from outside as a user
# would, with the keyboard, the mouse and close requests like a window manager's close box:
# where the windows stand and which is in front, Enter on the portrait window, the briefing
# through to the command panel, the end of the program with its last window, and the error
# report without pictures.
#
# usage: game.sh path/to/qelvo path/to/xwindow path/to/picture-folder [--wm openbox]
#            [--launcher COMMAND] [--foreground PROGRAM] [--run-in FOLDER]
#   --wm openbox        with a window manager (there is none by default)
#   --launcher COMMAND  start the program as COMMAND PROGRAM (tests/windows/wine.sh for qelvo.exe)
#   --foreground PROGRAM  ask PROGRAM, started like the game, which window is active, instead of
#                       reading the X focus (tests/windows/foreground.exe under Wine)
#   --run-in FOLDER     start the program in FOLDER, which holds the pictures (as an installed
#                       copy is started), instead of in a folder with a copy of them
set -euo pipefail

program=$(realpath "$1")
xwindow=$(realpath "$2")
pictures=$(realpath "$3")
shift 3
wm=none
launcher=()
foreground=""
game_folder=""
while [ $# -gt 0 ]; do
    case "$1" in
        --wm) wm=$2; shift 2 ;;
        --launcher) launcher=("$(realpath "$2")"); shift 2 ;;
        --foreground) foreground=$(realpath "$2"); shift 2 ;;
        --run-in) game_folder=$(realpath "$2"); shift 2 ;;
        *) echo "game.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
case "$wm" in openbox | none) ;; *) echo "game.sh: --wm takes openbox or none" >&2; exit 2 ;; esac
. "$(dirname "$0")/xserver.sh"
[ "$wm" = openbox ] && start_window_manager
# X11 is the Linux build's platform; a launcher's program brings its own.
[ ${#launcher[@]} -gt 0 ] && unset QT_QPA_PLATFORM

echo "-- start-up with the pictures"
if [ -z "$game_folder" ]; then
    game_folder=$work/game
    mkdir "$game_folder"
    cp -r "$pictures" "$game_folder/picture"
fi
(cd "$game_folder" && exec "${launcher[@]}" "$program") >"$work/game.log" 2>&1 &
game_pid=$!
expect_start_up

order=$(stacking)
[ "$order" = "Form2 Form1 " ] || fail "stacking from the top is '$order', wanted the portrait window first"
expect_active Form2 "at start"
echo "   both windows at their places, the portrait window in front with the focus"

xdotool key Return
wait_for 10 gone Form2 || fail "Enter did not close the portrait window"
settle Form1
running || fail "the program ended with the briefing window still open"
mapped Form1 || fail "the briefing window went away with the portrait window"
echo "   Enter closed the portrait window; the briefing window stays"

echo "-- the briefing through to the command panel"
# Each click leaves the portrait window in front with the focus: made anew by the first, shown
# again by the others.
for row in 1 2 3 4 5 6 7 8 9; do
    press Form1.Command1
    [ "$row" -eq 1 ] && { wait_for 10 mapped Form2 || fail "the advance did not bring the portrait window back"; }
    settle Form1
    expect_active Form2 "after advance $row"
done
mapped Form3 && fail "the command panel opened before the last line"
# The last line with the portrait window closed: one click makes it anew and then the panel,
# which must end in front with the focus.
close_window Form2
wait_for 10 gone Form2 || fail "the portrait window did not close on a close request"
press Form1.Command1
wait_for 10 mapped Form3 || fail "the tenth click did not open the command panel"
wait_for 10 mapped Form2 || fail "the last line did not bring the portrait window back"
# shellcheck disable=SC2046
expect_place Form3 $(place_of Form3)
expect_active Form3 "opened by the last advance, with the portrait window made anew"
echo "   ten clicks on the next button opened the command panel at its place, the last with the"
echo "   portrait window made anew before it; each left the window it showed in front with the focus"

close_window Form3
wait_for 10 gone Form3 || fail "the command panel did not close on a close request"
press Form1.Command2
wait_for 10 mapped Form3 || fail "the panel button did not bring the command panel back"
expect_active Form3 "made anew by the panel button"
panel_id=$(window Form3 | cut -d' ' -f1)
# Behind the briefing window, the open panel comes to the front again, the same window.
bring_to_front Form1
settle Form1
expect_active Form1 "brought to the front"
press Form1.Command2
settle Form1
expect_active Form3 "shown again by the panel button"
[ "$(window Form3 | cut -d' ' -f1)" = "$panel_id" ] || fail "the panel button made a second command panel"
echo "   closed, the command panel came back with the panel button; behind the briefing"
echo "   window, it came to the front again with the focus"

echo "-- a move seen on screen, and a wait answered from the keyboard"
# The unit's sprite, and one grid step (its own width) to the right of it.
read -r sprite_x sprite_y sprite_w sprite_h < <(place_of Form1.Picture2.Image6)
step_x=$((sprite_x + sprite_w))
sprite=$(pixels Form1 "$sprite_x" "$sprite_y" "$sprite_w" "$sprite_h")
[ "$sprite" != "$(pixels Form1 "$step_x" "$sprite_y" "$sprite_w" "$sprite_h")" ] ||
    fail "the map right of the sprite already looks like it"
press Form3.Command3 # "▷"
shows_sprite() { [ "$(pixels Form1 "$1" "$sprite_y" "$sprite_w" "$sprite_h")" = "$sprite" ]; }
wait_for 5 shows_sprite "$step_x" || fail "the sprite was not found again one step to the right after a move"
shows_sprite "$sprite_x" && fail "the sprite is still at its old place too"
echo "   after a move right the sprite's ${sprite_w} x ${sprite_h} pixels stand exactly one step on"

press Form3.Command6 # "대기"
wait_for 10 mapped "대기" || fail "the wait did not ask"
xdotool windowfocus --sync "$(window "대기" | cut -d' ' -f1)" key Return
wait_for 10 gone "대기" || fail "Enter did not answer the wait question"
press Form3.Command3
settle Form3
settle Form1
shows_sprite "$step_x" || fail "a move after the wait moved the sprite"
echo "   Enter answered the wait with Yes; the next move did nothing"

echo "-- the program ends with its last window"
close_window Form1
wait_for 10 gone Form1 || fail "the briefing window did not close"
close_window Form2
wait_for 10 gone Form2 || fail "the portrait window did not close"
settle Form3
running || fail "the program ended while the command panel was open"
close_window Form3
expect_exit 0
echo "   briefing, portrait, then panel closed: the program ended with the last of them"

echo "-- a press on the dialogue's selected text, moved to the map and released there"
(cd "$game_folder" && exec "${launcher[@]}" "$program") >"$work/drag.log" 2>&1 &
game_pid=$!
expect_start_up
briefing_id=$(window Form1 | cut -d' ' -f1)
close_window Form2
wait_for 10 gone Form2 || fail "the portrait window did not close"
# A double click near the start of the dialogue box's first line selects the first word; a
# press in it (away from the double click, which a press there would make a triple click) and
# a jump out of the box to the map, the first motion the program sees, would start a drag of
# the word.
read -r text_x text_y _ _ < <(place_of Form1.Text1)
read -r map_x map_y < <(centre_of Form1.Picture2)
xdotool mousemove --window "$briefing_id" $((text_x + 22)) $((text_y + 9)) click --repeat 2 --delay 80 1
settle Form1
xdotool mousemove --window "$briefing_id" $((text_x + 37)) $((text_y + 9)) mousedown 1
settle Form1
xdotool mousemove --window "$briefing_id" "$map_x" "$map_y"
settle Form1
xdotool mouseup 1
settle Form1
press Form1.Command1
wait_for 10 mapped Form2 || fail "the click on the next button after the drag did nothing"
close_window Form1
close_window Form2
wait_for 5 gone Form1 || fail "the briefing window did not close after the drag"
wait_for 5 gone Form2 || fail "the portrait window did not close after the drag"
expect_exit 0
echo "   the next click acted, the close boxes closed both windows, and the program ended (exit 0)"

echo "-- start-up without the picture folder"
mkdir "$work/empty"
(cd "$work/empty" && exec "${launcher[@]}" "$program") >"$work/empty.log" 2>&1 &
game_pid=$!
wait_for 20 report_shown || fail "no error report appeared"
mapped Form1 || fail "the briefing window was not on screen with the report"
gone Form2 || fail "the portrait window opened although the map could not be loaded"
report_id=$(report_window)
xdotool windowfocus --sync "$report_id" key Return
expect_exit 1
echo "   the report came up over the briefing window; once dismissed, the program ended (exit 1)"
echo "PASS"
