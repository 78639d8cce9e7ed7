#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# Soaks the real executable in an X server of its own, with openbox or no window manager,
# driven from outside by tests/x11/soak at random from a seed (see soak.cpp).
#
# usage: soak.sh PROGRAM SOAK PICTURES [--wm openbox|none] [--seed N] [--seconds S | --actions N]
set -euo pipefail

program=$(realpath "$1")
soak=$(realpath "$2")
pictures=$(realpath "$3")
shift 3
wm=none
seed=1
length=(--seconds 60)
while [ $# -gt 0 ]; do
    case "$1" in
        --wm) wm=$2 ;;
        --seed) seed=$2 ;;
        --seconds | --actions) length=("$1" "$2") ;;
        *) echo "soak.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift 2
done
case "$wm" in openbox | none) ;; *) echo "soak.sh: --wm takes openbox or none" >&2; exit 2 ;; esac

. "$(dirname "$0")/xserver.sh"
[ "$wm" = openbox ] && start_window_manager
mkdir "$work/game"
cp -r "$pictures" "$work/game/picture"
echo "soak: seed $seed, window manager: $wm, ${length[*]#--}"
status=0
"$soak" "$program" "$work/game" "$work/game.log" --seed "$seed" "${length[@]}" || status=$?
if [ "$status" -ne 0 ]; then
    echo "soak: the program's last output:"
    tail -n 60 "$work/game.log" | sed 's/^/    /'
    echo "soak: replay with: $0 $program $soak $pictures --wm $wm --seed $seed ${length[*]}"
fi
exit "$status"
