#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# Makes the release files twice and fails on any difference, with diffoscope's account of it.
# tools/release fixes the umask, the time zone, the locale and every time stamp itself; what it
# cannot fix, this varies between the two builds, so that it would show:
#   - the folder the build runs in (its name and depth) and, where /dev/shm has room, the file
#     system, which lists folders in another order;
#   - the number of jobs (all, then one), and the time (a second apart at least);
#   - the umask, time zone and locale the release is started with, which tools/release must
#     override;
#   - with --fresh-qt, the folder the Qts for Windows and the browser are built in: the second
#     build makes both anew in another cache, so that a Qt built in any folder must give the same
#     qelvo.exe and qelvo.wasm. That builds the two Qts again, with every job rather than one;
#     it was checked by hand on 2026-12-25 and is not part of tools/check.
# Without a commit it builds the working tree as it is, uncommitted changes to tracked files
# included (as a commit object that `git stash create` makes and nothing else refers to).
#
# usage: reproducible.sh [--fresh-qt] [COMMIT]
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-packages release-check
fresh_qt=false
if [ "${1:-}" = --fresh-qt ]; then
    fresh_qt=true
    shift
fi
# The same commit for both builds, even if the branch moves meanwhile.
if [ -n "${1:-}" ]; then
    commit=$(git rev-parse --verify "$1^{commit}")
else
    commit=$(git stash create)
    [ -n "$commit" ] || commit=$(git rev-parse --verify HEAD)
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "-- first build"
(umask 022 && TZ=UTC LC_ALL=C.UTF-8 TMPDIR=$work tools/release --out "$work/first" --jobs "$(nproc)" "$commit") \
    >"$work/first.log" 2>&1 || { tail -n 40 "$work/first.log"; echo "FAIL: the first release build failed"; exit 1; }
# A second later at least, so that a time stamp of the moment differs.
sleep 1
# Another file system, where one is at hand with room for the build (some hundred MiB), lists
# folders in another order.
second=$work
if [ -d /dev/shm ] && [ -w /dev/shm ] && [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -gt 1048576 ]; then
    second=$(mktemp -d /dev/shm/qelvo-release.XXXXXX)
fi
trap 'rm -rf "$work" "$second"' EXIT
second_tmp="$second/a folder with a longer name/and depth"
mkdir -p "$second_tmp"
second_cache=()
second_jobs=1
if $fresh_qt; then
    second_cache=(QELVO_CACHE="$second/cache")
    second_jobs=$(nproc)
fi
echo "-- second build: in $(stat -f -c %T "$second"), another folder, umask 077, another time zone and locale," \
    "$second_jobs job(s)${second_cache:+, the Qts for Windows and the browser built anew in $second/cache}"
(umask 077 && env TZ=Pacific/Kiritimati LC_ALL=C LANG=ko_KR.UTF-8 TMPDIR="$second_tmp" "${second_cache[@]}" \
    tools/release --out "$work/second" --jobs "$second_jobs" "$commit") \
    >"$work/second.log" 2>&1 || { tail -n 40 "$work/second.log"; echo "FAIL: the second release build failed"; exit 1; }

sed 's/^/   /' "$work/first/SHA256SUMS"
if cmp -s "$work/first/SHA256SUMS" "$work/second/SHA256SUMS"; then
    echo "   the same bytes from both builds"
    echo "PASS"
    exit 0
fi
echo "   the second build gave:"
sed 's/^/   /' "$work/second/SHA256SUMS"
for file in "$work/first/"qelvo*; do
    name=$(basename "$file")
    cmp -s "$file" "$work/second/$name" && continue
    echo "-- $name differs:"
    diffoscope --text - --max-report-size 200000 "$file" "$work/second/$name" || true
done
echo "FAIL: two builds of the same commit differ"
exit 1
