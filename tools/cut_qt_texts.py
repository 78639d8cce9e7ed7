#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# Cuts Qt's Korean texts (a .qm message file) that the Windows and browser builds carry down to
# the contexts the game's windows can show: of Qt's 1,785 translations (file dialogs, network
# errors, printing, ...) a few dozen can appear there. The messages kept are copied as they are,
# with their hashes, so that Qt looks them up as in the whole file. tools/cut_face.py reads Qt's
# texts with this file's reader.
#
# usage: cut_qt_texts.py QT_KOREAN.qm OUTPUT.qm CONTEXT...
import struct
import sys

MAGIC = bytes.fromhex("3cb86418caef9c95cd211cbf60a1bddd")
HASHES, MESSAGES = 0x42, 0x69
END, TRANSLATION, OBSOLETE, CONTEXT = 1, 3, 5, 7


def sections(data, path):
    if data[:16] != MAGIC:
        raise ValueError(f"{path}: not a Qt message file")
    at = 16
    while at < len(data):
        tag, length = data[at], struct.unpack_from(">I", data, at + 1)[0]
        yield tag, data[at + 5:at + 5 + length]
        at += 5 + length


def messages(section, path):
    """Each message of a messages section: (offset, bytes, fields), fields by kind: 3 the
    translation in UTF-16, 6, 7 and 8 the source text, context and comment."""
    where = 0
    while where < len(section):
        start, fields = where, {}
        while True:
            field = section[where]
            where += 1
            if field == END:
                break
            if field == OBSOLETE:
                where += 4
                continue
            if field not in (TRANSLATION, 6, CONTEXT, 8):
                raise ValueError(f"{path}: a message field of kind {field}, which this reader does not know")
            size = struct.unpack_from(">I", section, where)[0]
            where += 4
            if size == 0xFFFFFFFF:
                continue
            fields[field] = section[where:where + size]
            where += size
        yield start, section[start:where], fields


def context(fields):
    return fields[CONTEXT].decode("latin-1") if CONTEXT in fields else None


def main():
    if len(sys.argv) < 4:
        print("usage: cut_qt_texts.py QT_KOREAN.qm OUTPUT.qm CONTEXT...", file=sys.stderr)
        return 2
    path, output, wanted = sys.argv[1], sys.argv[2], set(sys.argv[3:])
    data = open(path, "rb").read()
    found = list(sections(data, path))
    tags = [tag for tag, _ in found]
    if tags.count(HASHES) != 1 or tags.count(MESSAGES) != 1:
        raise ValueError(f"{path}: a message file without one table of hashes and one of messages")
    kept, moved = bytearray(), {}
    for offset, message, fields in messages(dict(found)[MESSAGES], path):
        if context(fields) in wanted:
            moved[offset] = len(kept)
            kept += message
    table = dict(found)[HASHES]
    pairs = sorted((hash_, moved[offset]) for hash_, offset in struct.iter_unpack(">II", table) if offset in moved)
    missing = wanted - {context(fields) for _, _, fields in messages(bytes(kept), output)}
    if missing:
        raise ValueError(f"{path}: no texts of {', '.join(sorted(missing))}")
    result = bytearray(MAGIC)
    for tag, body in found:
        if tag == HASHES:
            body = b"".join(struct.pack(">II", *pair) for pair in pairs)
        elif tag == MESSAGES:
            body = bytes(kept)
        result += struct.pack(">BI", tag, len(body)) + body
    open(output, "wb").write(result)
    return 0


if __name__ == "__main__":
    sys.exit(main())
