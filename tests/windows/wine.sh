#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# Runs a Windows program under Wine with its exit code: 64-bit, in the prefix $WINEPREFIX
# (made on first use), without the Mono and Gecko installers, which would download.
#
#   wine.sh PROGRAM.exe [ARGUMENT...]
#   wine.sh wineboot --init    make the prefix
set -euo pipefail
: "${WINEPREFIX:?wine.sh: set WINEPREFIX to the prefix to run in}"
export WINEPREFIX WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=${WINEDEBUG:--all}
# Wine hides the QT_ variables from Windows programs (they are meant for the Linux Qt) and hands
# them WINEQT_ ones as QT_ instead.
for name in $(compgen -e); do
    [[ "$name" == QT_* ]] && export "WINE$name=${!name}"
done
mkdir -p "$(dirname "$WINEPREFIX")"
exec wine "$@"
