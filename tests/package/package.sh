#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# Builds the Debian package as users do (a Release build of the game alone, next to the build
# under test), checks its control data and contents,
# runs lintian on it, validates its desktop entry and metainfo, unpacks it into a throwaway root
# and starts the installed game with the command users type, from a home folder, in an X
# server of its own.
#
# usage: package.sh path/to/source path/to/build path/to/xwindow version version-text release-date
set -euo pipefail

source=$(realpath "$1")
build=$(realpath "$2")/package-release
xwindow=$(realpath "$3")
version=$4
version_text=$5
release_date=$6
. "$(dirname "$0")/../x11/xserver.sh"

echo "-- the package"
{
    cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQELVO_BUILD_TESTS=OFF \
        && cmake --build "$build" --parallel "$(nproc)" \
        && cpack --config "$build/CPackConfig.cmake" -B "$work/package"
} >"$work/cpack.log" 2>&1 || { tail -n 40 "$work/cpack.log" >&2; fail "building the package failed"; }
deb="$work/package/qelvo_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") was built: $(ls "$work/package")"

[ "$(dpkg-deb -f "$deb" Package)" = qelvo ] || fail "the package is not named qelvo"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package version is not $version"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in the section games"
depends=$(dpkg-deb -f "$deb" Depends)
read -ra run_packages <<<"$(sed -n 's/^run://p' "$source/tools/packages")"
[ ${#run_packages[@]} -gt 0 ] || fail "tools/packages lists nothing to run the game"
for needed in libqt6core6 libqt6gui6 libqt6widgets6 "${run_packages[@]}"; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
echo "   qelvo $version, depending on: $depends"

contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for path in ./usr/games/qelvo ./usr/lib/games/qelvo/qelvo ./usr/share/applications/org.qelvo.qelvo.desktop \
    ./usr/share/metainfo/org.qelvo.qelvo.metainfo.xml ./usr/share/doc/qelvo/copyright \
    ./usr/share/doc/qelvo/changelog.gz ./usr/share/man/man6/qelvo.6.gz ./usr/share/man/ko/man6/qelvo.6.gz \
    ./usr/share/icons/hicolor/16x16/apps/qelvo.png ./usr/share/icons/hicolor/32x32/apps/qelvo.png; do
    grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
[ "$(grep -c '^./usr/share/games/qelvo/picture/.*\.bmp$' <<<"$contents")" -eq 7 ] \
    || fail "the package lacks some of the seven pictures"

echo "-- lintian"
command -v lintian >/dev/null || fail "lintian is not installed"
status=0
lintian --pedantic --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
sed 's/^/   /' "$work/lintian.log"
[ "$status" -eq 0 ] || fail "lintian found errors or warnings, or could not check the package (exit $status)"
echo "   no error and no warning"

root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop="$root/usr/share/applications/org.qelvo.qelvo.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate refused the desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.qelvo.qelvo.metainfo.xml" \
    || fail "appstreamcli refused the metainfo"
[ "$(sed -n 's/^Exec=//p' "$desktop")" = /usr/games/qelvo ] || fail "the desktop entry does not start /usr/games/qelvo"
echo "   desktop-file-validate and appstreamcli validate accept the entry and metainfo"

# Where users read the version and the day of the release.
grep -q "<release version=\"$version_text\" date=\"$release_date\"/>" \
    "$root/usr/share/metainfo/org.qelvo.qelvo.metainfo.xml" || fail "the metainfo's release is not $version_text of $release_date"
for page in man/man6/qelvo.6.gz man/ko/man6/qelvo.6.gz; do
    zcat "$root/usr/share/$page" | grep -q "^\.TH QELVO 6 $release_date \"qelvo $version_text\"" ||
        fail "the manual page $page is not of qelvo $version_text, $release_date"
done
changelog=$(zcat "$root/usr/share/doc/qelvo/changelog.gz")
[[ "$changelog" == "qelvo ($version) "* ]] || fail "the changelog does not begin with version $version"
[ "$(date -u -d "$(sed -n 's/^ -- .*>  //p' <<<"$changelog")" +%F)" = "$release_date" ] ||
    fail "the changelog's date is not $release_date"
echo "   metainfo, manual pages and changelog name qelvo $version_text of $release_date"

echo "-- the installed game, started from a home folder with the command users type"
# The command names the places it was installed to; here they lie under the throwaway root.
sed "s|'/usr/|'$root/usr/|g" "$root/usr/games/qelvo" >"$work/qelvo"
mkdir "$work/home"
(cd "$work/home" && exec sh "$work/qelvo") >"$work/game.log" 2>&1 &
game_pid=$!
expect_start_up
settle Form1
report_shown && fail "the installed game reported a failure"
running || fail "the installed game ended by itself"
echo "   both windows up at their places, no error report"
echo "PASS"
