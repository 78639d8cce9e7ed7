#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# Runs the tests of a Windows build (tools/windows) under Wine. Wine needs an X display even for
# programs that show nothing (Qt's event dispatcher makes a hidden window), so the tests run with
# one of their own; the test of the game itself brings its own X server and Wine prefix.
#
# usage: check.sh BUILD_DIRECTORY [CTEST_ARGUMENT...]
set -euo pipefail
build=$(realpath "$1")
shift
. "$(dirname "$0")/../x11/xserver.sh"
# Each test says which Qt platform it runs on.
unset QT_QPA_PLATFORM
status=0
ctest --test-dir "$build" --output-on-failure "$@" || status=$?
WINEPREFIX="$build/tests/wine" wineserver -k 2>/dev/null || true
exit "$status"
