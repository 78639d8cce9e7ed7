#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# Runs a test as an unprivileged user when the tests run as root, for what root cannot see (a
# file it may not read). The user may not reach the build or the source tree (a clone in root's
# home folder): the test program and the game's pictures are copied into a folder anyone can
# read first. Exits 77, which CTest counts as skipped, only where no unprivileged user can be
# had at all.
#
# usage: unprivileged.sh PICTURE-FOLDER TEST-PROGRAM [ARGUMENT...]
set -u
pictures=$1
shift
if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi
if ! command -v setpriv >/dev/null; then
    echo "unprivileged.sh: no setpriv here to run $1 as another user" >&2
    exit 77
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$1" "$copy/test"
cp -r "$pictures" "$copy/picture"
# The sanitizers' suppressions, which the sanitizer build names in its options, likewise.
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    options=${!name:-}
    [[ "$options" =~ suppressions=([^:]+) ]] || continue
    cp "${BASH_REMATCH[1]}" "$copy/$name.supp"
    export "$name=${options/${BASH_REMATCH[1]}/$copy/$name.supp}"
done
chmod -R a+rX "$copy"
shift
setpriv --reuid=65534 --regid=65534 --clear-groups \
    env HOME=/tmp XDG_RUNTIME_DIR= QELVO_TEST_PICTURES="$copy/picture" "$copy/test" "$@"
