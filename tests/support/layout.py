# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT
"""tests/layout.txt for the Python tests: where a window or control stands, in pixels."""

import os

_scale, _places, _borders = 1, {}, {}
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'layout.txt')) as _layout:
    for _words in (line.split() for line in _layout):
        if _words and _words[0] == 'scale':
            _scale = int(_words[1])
        elif _words and _words[0] == 'place':
            _places[_words[1]] = [int(n) for n in _words[2:6]]
        elif _words and _words[0] == 'border':
            _borders[_words[1]] = int(_words[2])


def in_window(name):
    """A control's place ("Form1.Picture2.Image6") within its window's client area, or a window's
    client area ("Form1") on the screen: (left, top, width, height)."""
    left, top, width, height = (n // _scale for n in _places[name])
    parts = name.split('.')
    for end in range(2, len(parts)):
        container = '.'.join(parts[:end])
        left += _places[container][0] // _scale + _borders.get(container, 0)
        top += _places[container][1] // _scale + _borders.get(container, 0)
    return left, top, width, height


def on_screen(name):
    """Where a window's client area or a control stands on the screen."""
    left, top, width, height = in_window(name)
    if '.' in name:
        window_left, window_top, _, _ = in_window(name.split('.')[0])
        left, top = left + window_left, top + window_top
    return left, top, width, height


def centre_of(name):
    """The middle of a control within its window."""
    left, top, width, height = in_window(name)
    return left + width // 2, top + height // 2
