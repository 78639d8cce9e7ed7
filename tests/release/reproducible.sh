#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# Makes the release files of one commit twice, under conditions that differ in everything a
# build could pick up (the folder and its file system, the umask, the time zone, the locale,
# the number of jobs, the time) and fails on any difference, with diffoscope's account of it.
#
# usage: reproducible.sh [COMMIT]
set -euo pipefail
cd "$(dirname "$0")/../.."
# The same commit for both builds, even if the branch moves meanwhile.
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
tools/install-packages release-check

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
echo "-- second build: in $(stat -f -c %T "$second"), another folder, umask 077, another time zone and locale, one job"
mkdir -p "$second_tmp"
(umask 077 && TZ=Pacific/Kiritimati LC_ALL=C LANG=ko_KR.UTF-8 TMPDIR="$second_tmp" \
    tools/release --out "$work/second" --jobs 1 "$commit") \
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
