#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
"""Serves the browser build's folder as a web server should: each file in the compressed copy
beside it (NAME.br, NAME.gz) that the browser accepts, with the type and encoding said, the
program as application/wasm so that the browser compiles it while it downloads, and nothing
outside the folder. Any server can be set up the same way; this one is for trying the game.

usage: serve.py FOLDER [PORT]     (on 127.0.0.1; PORT 8000 by default)"""

import functools
import http.server
import os
import sys
import threading

TYPES = {'.wasm': 'application/wasm', '.js': 'text/javascript', '.html': 'text/html; charset=utf-8',
         '.webmanifest': 'application/manifest+json', '.bmp': 'image/bmp', '.ico': 'image/x-icon',
         '.png': 'image/png', '.json': 'application/json'}
# Strongest first.
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


class Site(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def accepted(self):
        words = [part.split(';')[0].strip() for part in self.headers.get('Accept-Encoding', '').split(',')]
        return {word for word in words if word}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')
        if not os.path.isfile(path):
            self.send_error(404, 'Not found')
            return None
        encoding, served = None, path
        for name, suffix in ENCODINGS:
            if name in self.accepted() and os.path.isfile(path + suffix):
                encoding, served = name, path + suffix
                break
        stat = os.stat(served)
        tag = '"%x-%x%s"' % (int(stat.st_mtime), stat.st_size, '-' + encoding if encoding else '')
        if self.headers.get('If-None-Match') == tag:
            self.send_response(304)
            self.send_header('ETag', tag)
            self.end_headers()
            return None
        handle = open(served, 'rb')
        self.send_response(200)
        self.send_header('Content-Type', TYPES.get(os.path.splitext(path)[1], 'application/octet-stream'))
        if encoding:
            self.send_header('Content-Encoding', encoding)
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Content-Length', str(stat.st_size))
        self.send_header('ETag', tag)
        # Always asked again, and answered "not modified" when it is not: a new version is seen
        # at the next start.
        self.send_header('Cache-Control', 'no-cache')
        self.end_headers()
        return handle


def server_for(folder, port=0, handler=Site):
    return http.server.ThreadingHTTPServer(('127.0.0.1', port), functools.partial(handler, directory=folder))


def serve(folder, handler=Site):
    """Serves folder on 127.0.0.1 from a thread (with a handler derived from Site); returns the
    server and its address."""
    server = server_for(folder, handler=handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, 'http://127.0.0.1:%d/' % server.server_address[1]


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    server = server_for(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 8000)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == '__main__':
    sys.exit(main())
