#!/usr/bin/env bash
# Builds the Debian package from a configured build, checks its control data and contents,
# validates its desktop entry and metainfo, unpacks it into a throwaway root and starts the
# installed game from the desktop entry's working directory in an X server of its own.
#
# usage: package.sh path/to/build path/to/xwindow version
set -euo pipefail

build=$(realpath "$1")
xwindow=$(realpath "$2")
version=$3
. "$(dirname "$0")/../x11/xserver.sh"

echo "-- the package"
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb="$work/package/qelvo_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") was built: $(ls "$work/package")"

[ "$(dpkg-deb -f "$deb" Package)" = qelvo ] || fail "the package is not named qelvo"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 fonts-nanum qt6-translations-l10n; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
echo "   qelvo $version, depending on: $depends"

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for path in ./usr/bin/qelvo ./usr/share/applications/org.qelvo.qelvo.desktop \
    ./usr/share/metainfo/org.qelvo.qelvo.metainfo.xml \
    ./usr/share/icons/hicolor/16x16/apps/qelvo.png ./usr/share/icons/hicolor/32x32/apps/qelvo.png; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
[ "$(grep -c '^./usr/share/qelvo/picture/.*\.bmp$' <<<"$contents")" -eq 7 ] || fail "the package lacks some of the seven pictures"

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop="$root/usr/share/applications/org.qelvo.qelvo.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate refused the desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.qelvo.qelvo.metainfo.xml" \
    || fail "appstreamcli refused the metainfo"
echo "   contents complete; desktop-file-validate and appstreamcli validate accept the entry and metainfo"

echo "-- the installed game, started as the desktop entry says"
directory=$(sed -n 's/^Path=//p' "$desktop")
command=$(sed -n 's/^Exec=//p' "$desktop")
[ "$directory" = /usr/share/qelvo ] || fail "the desktop entry starts the game in $directory"
(cd "$root$directory" && exec "$root/usr/bin/$command") >"$work/game.log" 2>&1 &
game_pid=$!
wait_for 20 mapped Form1 || fail "the installed game showed no briefing window"
wait_for 20 mapped Form2 || fail "the installed game showed no portrait window"
settle Form1
report_shown && fail "the installed game reported a failure"
running || fail "the installed game ended by itself"
echo "   both windows up, no error report"
echo "PASS"
