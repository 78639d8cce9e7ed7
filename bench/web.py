# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
"""The browser build against the floor program built the same way (tools/web --floor): what a
user downloads, compressed as a web server would send it, and the time from navigation to both
windows painted, in a fresh headless Chromium each time, served from 127.0.0.1. Both are measured
in one run, taking turns. Exits 1 when the game misses a target: a download at most
DOWNLOAD_TARGET times the floor's, and both windows painted within PAINT_TARGET times the floor's
time.

usage: web.py GAME-SITE FLOOR-SITE [RUNS]"""

import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
import check  # noqa: E402

# The game carries what the floor carries (the face, Qt's Korean texts, the pictures) and a
# little code of its own.
DOWNLOAD_TARGET = 1.10
PAINT_TARGET = 1.20


def download_size(site):
    """The page, its program and the pictures, each gzipped at the strongest level."""
    total = 0
    for folder, _, files in os.walk(site):
        for name in files:
            with open(os.path.join(folder, name), 'rb') as f:
                total += len(gzip.compress(f.read(), 9, mtime=0))
    return total


def time_to_paint(site):
    server, address = check.serve(site)
    driver = check.browser()
    try:
        page = check.Page(driver, address)
        background = check.picture(os.path.join(site, 'picture'), 'back1.bmp')
        def painted():
            shot = page.shot()
            return check.briefing_shown(shot, background) and check.portrait_shown(shot, background)

        if not page.wait(painted, 60):
            raise RuntimeError('%s: the windows were not painted' % site)
        return driver.execute_script("return performance.now()") / 1000.0
    finally:
        driver.quit()
        server.shutdown()


def main():
    game, floor = sys.argv[1:3]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    times = {game: [], floor: []}
    for _ in range(runs):
        for site in (floor, game):
            times[site].append(time_to_paint(site))
    sizes = {site: download_size(site) for site in (game, floor)}
    for name, site in (('game', game), ('floor', floor)):
        print('%-5s  download %7.0f KiB gzipped   painted %.3f s after navigation (median of %d: %s)' % (
            name, sizes[site] / 1024, statistics.median(times[site]), runs,
            ', '.join('%.3f' % t for t in times[site])))
    download = sizes[game] / sizes[floor]
    painted = statistics.median(times[game]) / statistics.median(times[floor])
    missed = 0
    for figure, ratio, target in (('download', download, DOWNLOAD_TARGET), ('painted', painted, PAINT_TARGET)):
        ok = ratio <= target
        missed += not ok
        print('ratio  %-8s %.3f  (target %.2f) %s' % (figure, ratio, target, 'ok' if ok else 'MISSED'))
    return 1 if missed else 0


if __name__ == '__main__':
    sys.exit(main())
