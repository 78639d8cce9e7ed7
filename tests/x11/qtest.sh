#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# Runs a QtTest executable on Qt's X11 platform, in an X server of its own, for what the
# offscreen platform cannot show (a drag runs its own event loop only with a real display).
#
# usage: qtest.sh path/to/test [arguments]
set -euo pipefail
. "$(dirname "$0")/xserver.sh"
status=0
"$@" || status=$?
exit "$status"
