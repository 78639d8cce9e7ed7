#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
"""Finishes the browser build's folder once the program is in it: the service worker that keeps
the game for offline starts, named with this build's version (the hash of what it keeps), so that
a new build replaces the kept one; the program's size for the progress bar (a compressed download
tells only its compressed size); and the compressed copies beside each file (NAME.gz, NAME.br)
that a server can be told to send (dist/web/serve.py does).

usage: finish_site.py SITE PAGE_TEMPLATE SERVICE_WORKER_TEMPLATE PROGRAM ICON"""

import gzip
import hashlib
import os
import sys

import brotli
from PIL import Image

COMPRESSED = ('.wasm', '.js', '.html', '.bmp', '.ico', '.webmanifest')


def main():
    site, page_template, template, program, icon = sys.argv[1:6]
    with open(page_template, encoding='utf-8') as f:
        text = f.read()
    text = text.replace('__PROGRAM_BYTES__', str(os.path.getsize(os.path.join(site, program + '.wasm'))))
    with open(os.path.join(site, 'index.html'), 'w', encoding='utf-8') as f:
        f.write(text)
    # The icon an installed page shows, which wants 192 pixels at least: the program's own,
    # each pixel made a square of six.
    with Image.open(icon) as image:
        image.size = (32, 32)
        image.convert('RGBA').resize((192, 192), Image.NEAREST).save(os.path.join(site, 'icon-192.png'))
    files = sorted(os.path.relpath(os.path.join(folder, name), site).replace(os.sep, '/')
                   for folder, _, names in os.walk(site) for name in names
                   if not name.endswith(('.gz', '.br')) and name != 'sw.js')
    version = hashlib.sha256()
    for name in files:
        version.update(name.encode() + b'\0')
        with open(os.path.join(site, name), 'rb') as f:
            version.update(hashlib.sha256(f.read()).digest())
    with open(template, encoding='utf-8') as f:
        worker = f.read()
    worker = worker.replace('@VERSION@', version.hexdigest()[:16])
    worker = worker.replace('@FILES@', ', '.join('"%s"' % name for name in ['./'] + files))
    with open(os.path.join(site, 'sw.js'), 'w', encoding='utf-8') as f:
        f.write(worker)
    for name in files + ['sw.js']:
        if not name.endswith(COMPRESSED):
            continue
        path = os.path.join(site, name)
        with open(path, 'rb') as f:
            data = f.read()
        with open(path + '.gz', 'wb') as f:
            f.write(gzip.compress(data, 9, mtime=0))
        with open(path + '.br', 'wb') as f:
            f.write(brotli.compress(data, quality=11))
    return 0


if __name__ == '__main__':
    sys.exit(main())
