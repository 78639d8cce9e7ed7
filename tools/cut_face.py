#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
#
# Cuts the face the Windows and browser builds carry down to the characters the game can show or
# be given: printable ASCII; every character of the program's own sources (the script, captions,
# titles, box texts, reports, the words for screen readers); every character of Qt's Korean
# texts; and what a player may type into the dialogue box, the 2,350 Hangul syllables of
# KS X 1001 and the compatibility jamo an input method composes with. There is no other face to
# fall back on in the browser. Everything else the face has is kept as it is (hinting, names,
# metrics), so the lines break where they break with the whole face. The browser's copy drops the
# hinting (--without-hinting), more than half of what is left: Qt draws the same pixels there
# without it, and a page downloads every byte.
#
# usage: cut_face.py [--without-hinting] FACE.ttf QT_KOREAN.qm OUTPUT.ttf SOURCE...
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

import cut_qt_texts as qt_texts

KS_X_1001_SYLLABLES = [bytes([high, low]).decode("euc_kr") for high in range(0xB0, 0xC9) for low in range(0xA1, 0xFF)]
COMPATIBILITY_JAMO = [chr(code) for code in range(0x3131, 0x318F)]


def translations(path):
    """The translated texts of a Qt message file (.qm)."""
    data = open(path, "rb").read()
    texts = []
    for tag, section in qt_texts.sections(data, path):
        if tag == qt_texts.MESSAGES:
            texts += [fields[qt_texts.TRANSLATION].decode("utf-16-be")
                      for _, _, fields in qt_texts.messages(section, path) if qt_texts.TRANSLATION in fields]
    return texts


def main():
    arguments = sys.argv[1:]
    hinting = arguments[:1] != ["--without-hinting"]
    if not hinting:
        arguments = arguments[1:]
    if len(arguments) < 3:
        print("usage: cut_face.py [--without-hinting] FACE.ttf QT_KOREAN.qm OUTPUT.ttf SOURCE...", file=sys.stderr)
        return 2
    face, qm, output, sources = arguments[0], arguments[1], arguments[2], arguments[3:]
    characters = {chr(code) for code in range(0x20, 0x7F)}
    characters.update(KS_X_1001_SYLLABLES, COMPATIBILITY_JAMO)
    for source in sources:
        characters.update(open(source, encoding="utf-8").read())
    for text in translations(qm):
        characters.update(text)
    characters = {c for c in characters if c.isprintable() or c == " "}

    font = TTFont(face)
    # The face's own time stays: the cut face is the same bytes from every build.
    font.recalcTimestamp = False
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.glyph_names = False
    options.ignore_missing_unicodes = True
    options.hinting = hinting
    # The font editor's time stamps, which no program reads.
    options.drop_tables += ["FFTM"]
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=[ord(c) for c in characters])
    cutter.subset(font)
    font.save(output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
