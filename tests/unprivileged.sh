#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# Runs a test as an unprivileged user when the tests run as root, for what root cannot see (a
# file it may not read). Exits 77, which CTest counts as skipped, when that is not possible here.
set -u
if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi
as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp XDG_RUNTIME_DIR=)
if ! command -v setpriv >/dev/null || ! "${as_nobody[@]}" test -x "$1"; then
    echo "cannot run $1 as an unprivileged user here" >&2
    exit 77
fi
exec "${as_nobody[@]}" "$@"
