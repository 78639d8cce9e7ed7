# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
"""The browser build against the floor program built the same way (tools/web --floor): what a
user downloads, as the folder's compressed copies (gzip and brotli) that a server sends, and the
time from navigation to both windows painted, in a fresh headless Chromium each time, served
from 127.0.0.1, both as it is and through a link throttled to 10 Mbit/s with 40 ms of latency.
Game and floor are measured in one run, taking turns. Exits 1 when the game misses a target: a
download of at most DOWNLOAD_BYTES gzipped and DOWNLOAD_TARGET times the floor's, and both
windows painted within PAINT_TARGET times the floor's time.

usage: web.py GAME-SITE FLOOR-SITE [RUNS]"""

import brotli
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
DOWNLOAD_BYTES = 3.0e6
PAINT_TARGET = 1.20
# A link of 10 Mbit/s each way with 40 ms of latency.
THROTTLED = {'offline': False, 'latency': 40, 'downloadThroughput': 10e6 / 8, 'uploadThroughput': 10e6 / 8}


def download_size(site, suffix):
    """What the page loads (the page, its program, the manifest, icons, service worker and
    pictures), as the compressed copy with suffix (.gz, .br) where the folder has one."""
    total = 0
    for folder, _, files in os.walk(site):
        for name in files:
            if name.endswith(('.gz', '.br')):
                continue
            path = os.path.join(folder, name)
            if os.path.exists(path + suffix):
                total += os.path.getsize(path + suffix)
            else:
                with open(path, 'rb') as f:
                    data = f.read()
                total += len(gzip.compress(data, 9, mtime=0) if suffix == '.gz' else brotli.compress(data))
    return total


def time_to_paint(site, throttled):
    server, address = check.serve(site)
    driver = check.browser()
    try:
        if throttled:
            driver.execute_cdp_cmd('Network.enable', {})
            driver.execute_cdp_cmd('Network.emulateNetworkConditions', THROTTLED)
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
    times = {(site, throttled): [] for site in (game, floor) for throttled in (False, True)}
    for _ in range(runs):
        for throttled in (False, True):
            for site in (floor, game):
                times[site, throttled].append(time_to_paint(site, throttled))
    sizes = {(site, suffix): download_size(site, suffix) for site in (game, floor) for suffix in ('.gz', '.br')}
    for name, site in (('game', game), ('floor', floor)):
        print('%-5s  download %7.0f KiB gzipped, %7.0f KiB brotli' % (
            name, sizes[site, '.gz'] / 1024, sizes[site, '.br'] / 1024))
        for throttled in (False, True):
            print('       painted %.3f s after navigation%s (median of %d: %s)' % (
                statistics.median(times[site, throttled]), ' at 10 Mbit/s, 40 ms' if throttled else '', runs,
                ', '.join('%.3f' % t for t in times[site, throttled])))
    missed = 0

    def verdict(figure, value, target, unit=''):
        nonlocal missed
        ok = value <= target
        missed += not ok
        print('%-28s %.3f%s  (target %.3f%s) %s' % (figure, value, unit, target, unit, 'ok' if ok else 'MISSED'))

    verdict('download gzipped', sizes[game, '.gz'] / 1e6, DOWNLOAD_BYTES / 1e6, ' MB')
    verdict('ratio download', sizes[game, '.gz'] / sizes[floor, '.gz'], DOWNLOAD_TARGET)
    for throttled in (False, True):
        verdict('ratio painted' + (' throttled' if throttled else ''),
                statistics.median(times[game, throttled]) / statistics.median(times[floor, throttled]), PAINT_TARGET)
    return 1 if missed else 0


if __name__ == '__main__':
    sys.exit(main())
