#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# Reads a Windows shortcut (.lnk) as Explorer does and prints its target and its working
# folder, one per line (an empty line where it has none).
#
# usage: shortcut.py FILE.lnk
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR, IS_UNICODE = 0x1, 0x2, 0x4, 0x8, 0x10, 0x80
LINK_CLSID = bytes.fromhex("0114020000000000c000000000000046")


def utf16_at(data, at):
    end = at
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[at:end].decode("utf-16-le")


def main():
    data = open(sys.argv[1], "rb").read()
    if data[:4] != b"\x4c\x00\x00\x00" or data[4:20] != LINK_CLSID:
        print(f"shortcut.py: {sys.argv[1]} is no shortcut", file=sys.stderr)
        return 1
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    if flags & HAS_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = ""
    if flags & HAS_LINK_INFO:
        # The target as the local path and a suffix to it, in the system's code page, and again
        # in UTF-16 where the header is long enough to say where.
        size, header, _, _, base, _, suffix = struct.unpack_from("<IIIIIII", data, at)
        if header >= 0x24:
            base, suffix = struct.unpack_from("<II", data, at + 0x1C)
            target = utf16_at(data, at + base) + utf16_at(data, at + suffix)
        else:
            target = (data[at + base:data.index(b"\0", at + base)] +
                      data[at + suffix:data.index(b"\0", at + suffix)]).decode("latin-1")
        at += size
    # The strings follow in a fixed order, each as its length in characters and the characters.
    strings = {}
    for flag in (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR):
        if flags & flag:
            count = struct.unpack_from("<H", data, at)[0]
            width = 2 if flags & IS_UNICODE else 1
            raw = data[at + 2:at + 2 + count * width]
            # Wine counts the terminating NUL too; Windows does not.
            strings[flag] = raw.decode("utf-16-le" if width == 2 else "latin-1").rstrip("\0")
            at += 2 + count * width
    print(target)
    print(strings.get(HAS_WORKING_DIR, ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
