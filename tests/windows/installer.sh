#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# The setup program under Wine, in a fresh prefix, as a player meets it: an earlier version
# installed silently and this one over it; the files, the Start-menu shortcut (its target and
# working folder read from the .lnk) and the entry among installed apps; a second install while
# the game runs, refused with nothing changed; the installed game played as its shortcut starts
# it (tests/x11/game.sh); the silent uninstall, which leaves nothing of its own and everything
# of the player's.
#
# usage: installer.sh SETUP.exe ZIP XWINDOW FOREGROUND.exe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
setup=$(realpath "$1")
zip=$(realpath "$2")
xwindow=$(realpath "$3")
foreground=$(realpath "$4")
version=$(basename "$setup")
version=${version#qelvo-}
version=${version%-windows-x64-setup.exe}
. "$here/../x11/xserver.sh"
unset QT_QPA_PLATFORM
export WINEPREFIX=$work/prefix
# Wine links the prefix's desktop (and other shell folders) to the user's; the test's shortcuts
# go to a home of its own.
export HOME=$work/home
mkdir -p "$HOME/Desktop"
wine=$here/wine.sh
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\qelvo'

# Every program of the prefix has ended.
quiet() { WINEPREFIX=$WINEPREFIX wineserver -w; }
# Runs a setup program silently; prints its exit code.
silently() {
    local status=0
    "$wine" "$1" /S >>"$work/setup.log" 2>&1 || status=$?
    echo "$status"
}
# Prints a value of the uninstall entry; fails when there is none.
value() {
    "$wine" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' |
        awk -v name="$1" '$1 == name { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print; found = 1 } END { exit !found }'
}
has_key() { "$wine" reg query "$key" >/dev/null 2>&1; }
unix() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
# The files of the zip's folder and of another, as "path checksum" lines.
listing() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }

"$wine" wineboot --init >"$work/wineboot.log" 2>&1
quiet
mkdir "$work/zip"
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$work/zip"
shipped=$(echo "$work"/zip/qelvo-*)
appdata=$(unix "$("$wine" cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')")
start_menu="$appdata/Microsoft/Windows/Start Menu/Programs"
desktop=$(unix "$("$wine" cmd /c echo %USERPROFILE% 2>/dev/null | tr -d '\r')")/Desktop
[[ "$(realpath "$desktop")" == "$work"/* ]] || fail "the prefix's desktop is $(realpath "$desktop"), outside the test's folder"

echo "-- an earlier version, then this one over it"
cp -r "$shipped" "$work/earlier"
echo "only in the earlier version" >"$work/earlier/earlier.txt"
python3 -c 'import shutil, sys; shutil.make_archive(sys.argv[1], "zip", sys.argv[2], "earlier")' "$work/earlier" "$work"
python3 "$here/../../dist/windows/make-setup.py" "$work/earlier.zip" 0.99 "$work/earlier-setup.exe" >"$work/makensis.log"
[ "$(silently "$work/earlier-setup.exe")" = 0 ] || fail "the earlier version's silent install failed"
[ "$(value DisplayVersion)" = 0.99 ] || fail "the earlier version is not listed as 0.99"
folder_windows=$(value InstallLocation)
folder=$(unix "$folder_windows")
[ -f "$folder/earlier.txt" ] || fail "the earlier version's own file was not installed"
[ "$(silently "$setup")" = 0 ] || fail "the silent install over the earlier version failed"
[ "$(value InstallLocation)" = "$folder_windows" ] || fail "the install went elsewhere: $(value InstallLocation)"
[[ "$folder_windows" == *'\AppData\Local\Programs\qelvo' ]] ||
    fail "installed in $folder_windows, not in the player's own programs folder"
[ -f "$folder/earlier.txt" ] && fail "the earlier version's file stayed after the install over it"
diff <(listing "$shipped") <(listing "$folder" | grep -v ' \./uninstall\.exe$') >&2 ||
    fail "the installed files are not the zip's"
[ -f "$folder/uninstall.exe" ] || fail "no uninstaller"
echo "   $folder_windows holds the zip's $(listing "$shipped" | wc -l) files and the uninstaller; the earlier version's own file went"

echo "-- the entry among installed apps"
expect_value() { [ "$(value "$1")" = "$2" ] || fail "the entry's $1 is '$(value "$1" || true)', wanted '$2'"; }
expect_value DisplayName qelvo
expect_value DisplayVersion "$version"
expect_value Publisher "qelvo developers"
expect_value DisplayIcon "$folder_windows\\qelvo.exe,0"
expect_value UninstallString "\"$folder_windows\\uninstall.exe\""
expect_value QuietUninstallString "\"$folder_windows\\uninstall.exe\" /S"
size=$(($(value EstimatedSize)))
installed_kib=$(($(du -sk --apparent-size "$shipped" | cut -f1)))
[ $((size * 10)) -ge $((installed_kib * 9)) ] && [ $((size * 10)) -le $((installed_kib * 11)) ] ||
    fail "the entry gives $size KiB, the files take $installed_kib KiB"
echo "   qelvo $version by qelvo developers, $size KiB, its icon and uninstall commands"

echo "-- the Start-menu shortcut"
[ -f "$start_menu/qelvo.lnk" ] || fail "no qelvo.lnk in $start_menu"
{ read -r target; read -r working; } < <(python3 "$here/shortcut.py" "$start_menu/qelvo.lnk" | tr -d '\r')
[ "$target" = "$folder_windows\\qelvo.exe" ] || fail "the shortcut starts '$target', not the installed qelvo.exe"
[ "$working" = "$folder_windows" ] || fail "the shortcut starts the game in '$working', not in its own folder"
[ -e "$desktop/qelvo.lnk" ] && fail "a desktop shortcut that nobody ticked"
echo "   starts $target in $working"

echo "-- an install while the game runs"
(cd "$folder" && exec "$wine" "$folder/qelvo.exe") >"$work/game.log" 2>&1 &
game_pid=$!
wait_for 60 mapped Form1 || fail "the installed game did not start"
before=$(listing "$folder")
status=$(silently "$setup")
[ "$status" = 2 ] || fail "the install while the game ran ended with $status, wanted 2 (refused)"
[ "$(listing "$folder")" = "$before" ] || fail "the refused install changed the installed files"
has_key || fail "the refused install removed the entry"
running || fail "the refused install ended the game"
close_window Form2
close_window Form1
wait_for 60 stopped || fail "the game did not end with its windows"
game_pid=""
quiet
[ "$(silently "$setup")" = 0 ] || fail "the install after the game ended failed"
echo "   refused with exit code 2 while the game ran, nothing changed; done once it had ended"

echo "-- the installed game, started as its shortcut starts it"
WINEPREFIX=$WINEPREFIX wineserver -k || true
"$here/../x11/game.sh" "$folder/qelvo.exe" "$xwindow" "$folder/picture" --wm openbox --launcher "$wine" \
    --foreground "$foreground" --run-in "$(unix "$working")" >"$work/installed-game.log" 2>&1 ||
    { cat "$work/installed-game.log" >&2; fail "the installed game failed the X test"; }
sed 's/^/   /' "$work/installed-game.log"
WINEPREFIX=$WINEPREFIX wineserver -k || true

echo "-- the silent uninstall"
echo "the player's own notes" >"$folder/notes.txt"
mkdir -p "$folder/picture/mine" && echo "a picture of the player's" >"$folder/picture/mine/map.bmp"
# A shortcut on the desktop that the player made, not the setup program.
mkdir -p "$desktop" && cp "$start_menu/qelvo.lnk" "$desktop/qelvo.lnk"
# The uninstaller runs on from a copy of itself in the temporary folder, so that its own file
# can go; it has finished when every program of the prefix has.
[ "$(silently "$folder/uninstall.exe")" = 0 ] || fail "the silent uninstall failed"
quiet
has_key && fail "the uninstall left the entry among installed apps"
[ -e "$start_menu/qelvo.lnk" ] && fail "the uninstall left the Start-menu shortcut"
[ -e "$desktop/qelvo.lnk" ] || fail "the uninstall removed the player's own desktop shortcut"
left=$(cd "$folder" && find . -type f | sort | tr '\n' ' ')
[ "$left" = "./notes.txt ./picture/mine/map.bmp " ] || fail "after the uninstall the folder holds: $left"
echo "   no file, shortcut or entry of its own left; the player's two files and shortcut stayed"
