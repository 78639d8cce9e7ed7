#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# Writes a zip anew so that the same files give the same bytes: members sorted by name, the time
# of SOURCE_DATE_EPOCH (where it is set) on each, fixed modes, one compression. CPack lists a
# folder in the order the file system gives it, and stamps each member with its file's time.
#
# usage: repack-zip.py ZIP
import os
import sys
import time
import zipfile


def main():
    path = sys.argv[1]
    epoch = os.environ.get('SOURCE_DATE_EPOCH')
    with zipfile.ZipFile(path) as old:
        members = sorted(old.infolist(), key=lambda info: info.filename)
        contents = [(info, old.read(info)) for info in members]
    temporary = path + '.new'
    with zipfile.ZipFile(temporary, 'w') as new:
        for info, data in contents:
            stamp = time.gmtime(int(epoch))[:6] if epoch else info.date_time
            # The zip format's dates begin in 1980.
            fixed = zipfile.ZipInfo(info.filename, date_time=max(stamp, (1980, 1, 1, 0, 0, 0)))
            fixed.create_system = 3  # Unix, so that the modes below are read
            if info.is_dir():
                fixed.external_attr = (0o40755 << 16) | 0x10
                fixed.compress_type = zipfile.ZIP_STORED
            else:
                mode = 0o755 if info.filename.lower().endswith('.exe') else 0o644
                fixed.external_attr = (0o100000 | mode) << 16
                fixed.compress_type = zipfile.ZIP_DEFLATED
            new.writestr(fixed, data, compresslevel=9)
    os.replace(temporary, path)


if __name__ == '__main__':
    main()
