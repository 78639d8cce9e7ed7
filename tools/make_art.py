#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 qelvo developers
# SPDX-License-Identifier: MIT

"""Draws the game's pixel art: the seven bitmaps under picture/, the icon app/qelvo.ico and the
same icon as PNG files for the desktop's icon theme (app/qelvo-16.png, app/qelvo-32.png).

Every picture is drawn at the size of the control that shows it, so nothing is resampled at
96 dpi. Run it from anywhere; it writes into the repository. With --check it writes nothing and
fails if a committed file differs from what it draws. Only the standard library is used,
and the drawing is seeded, so the output is the same on every run.
"""

import json
import math
import os
import random
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class Canvas:
    def __init__(self, width, height, colour=(0, 0, 0)):
        self.w, self.h = width, height
        self.px = [[colour] * width for _ in range(height)]

    def put(self, x, y, c):
        x, y = int(x), int(y)
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, int(y0)), min(self.h, int(y1) + 1)):
            for x in range(max(0, int(x0)), min(self.w, int(x1) + 1)):
                self.px[y][x] = c

    def ellipse(self, cx, cy, rx, ry, c, fn=None):
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                dx, dy = (x - cx) / rx, (y - cy) / ry
                if dx * dx + dy * dy <= 1.0:
                    self.put(x, y, fn(x, y) if fn else c)

    def polygon(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            xs = []
            n = len(pts)
            for i in range(n):
                (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % n]
                if (y0 <= y + 0.5 < y1) or (y1 <= y + 0.5 < y0):
                    xs.append(x0 + (y + 0.5 - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(int(round(a)), int(round(b))):
                    self.put(x, y, c)

    def line(self, x0, y0, x1, y1, c):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(steps + 1):
            t = i / steps
            self.put(round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t), c)

def shade(c, f):
    return tuple(max(0, min(255, int(v * f))) for v in c)


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def bmp24(canvas):
    row = (canvas.w * 3 + 3) & ~3
    data = bytearray()
    for y in range(canvas.h - 1, -1, -1):
        line = bytearray()
        for r, g, b in canvas.px[y]:
            line += bytes((b, g, r))
        line += bytes(row - len(line))
        data += line
    header = struct.pack('<2sIHHI', b'BM', 14 + 40 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, canvas.w, canvas.h, 1, 24, 0, len(data), 3780, 3780, 0, 0)
    return header + info + data


# ---------------------------------------------------------------- the map

GRASS = (78, 122, 54)
ROAD = (160, 134, 92)
STONE = (128, 124, 118)
ROOF = (150, 62, 42)
FIRE = [(255, 236, 120), (255, 170, 40), (230, 90, 20), (160, 40, 20)]


def read_scene():
    """The map's scene, which the program reads too to say it: each feature's box in the picture's
    pixels, [left, top, right, bottom] with both ends included."""
    with open(os.path.join(ROOT, 'speech', 'mapscene.json'), encoding='utf-8') as f:
        scene = json.load(f)
    boxes = {feature['name']: feature['box'] for feature in scene['features'] if 'box' in feature}
    return scene['size'], boxes


def centre(box):
    return (box[0] + box[2]) // 2


def draw_map():
    (width, height), box = read_scene()
    rnd = random.Random(1)
    c = Canvas(width, height)
    # fields and meadows
    for y in range(c.h):
        for x in range(c.w):
            n = rnd.random()
            base = GRASS if (x // 23 + y // 19) % 5 else (96, 132, 58)
            c.px[y][x] = shade(base, 0.88 + 0.2 * n)
    # scorched earth around the homeland in the north-west
    for y in range(0, 110):
        for x in range(0, 150):
            d = math.hypot((x - 60) / 90, (y - 45) / 65)
            if d < 1 and rnd.random() < 1.1 - d:
                c.px[y][x] = mix(c.px[y][x], (70, 58, 42), 0.6)
    # a river from the north-east, running south along the east, swinging across its box
    river = box['river']
    half = 6
    swing = (river[2] - river[0]) / 2 - half
    for y in range(river[1], river[3] + 1):
        cx = centre(river) + swing * math.sin(y / 23)
        for x in range(int(cx) - half, int(cx) + half + 1):
            t = abs(x - cx) / half
            c.put(x, y, mix((60, 110, 190), (40, 80, 150), t))
    # the road from the broken city gate down to the last gate in the mountains, which it meets
    # where their line runs on average
    gate, pass_, mountains = box['gate'], box['pass'], box['mountains']
    road_top, road_bottom = gate[1], mountains[1] + 10
    road_from, road_to = centre(gate), centre(pass_)
    for y in range(road_top, road_bottom):
        t = (y - road_top) / (road_bottom - road_top)
        cx = road_from + (road_to - road_from) * t + 9 * math.sin(t * math.pi * 2)
        for x in range(int(cx) - 4, int(cx) + 5):
            c.put(x, y, shade(ROAD, 0.9 + 0.15 * rnd.random()))
    # city walls with towers at the corners of the city's box, and battlements
    x0, y0, x1, y1 = box['city']
    c.rect(x0 + 2, y0 + 2, x1 - 2, y0 + 5, STONE)
    c.rect(x0 + 2, y0 + 2, x0 + 5, y1 - 2, STONE)
    c.rect(x1 - 5, y0 + 2, x1 - 2, y1 - 2, STONE)
    c.rect(x0 + 2, y1 - 5, x1 - 2, y1 - 2, STONE)
    c.rect(*gate, ROAD)  # the broken city gate
    for x in range(x0 + 2, x1 - 1, 6):
        c.rect(x, y0, x + 2, y0 + 1, STONE)
    for tx, ty in ((x0, y0), (x1 - 7, y0), (x0, y1 - 7), (x1 - 7, y1 - 7)):
        c.rect(tx, ty, tx + 7, ty + 7, shade(STONE, 0.8))
    # houses, many of them burning, at their places inside the walls
    ox, oy = x0 + 2, y0 + 2
    for i, (hx, hy) in enumerate([(ox + dx, oy + dy) for dx, dy in (
            (10, 10), (30, 12), (52, 8), (76, 14), (92, 10), (12, 34),
            (36, 38), (74, 36), (92, 40), (14, 58), (38, 60), (80, 60))]):
        c.rect(hx, hy + 5, hx + 11, hy + 13, (196, 178, 140))
        c.polygon([(hx - 1, hy + 6), (hx + 6, hy), (hx + 13, hy + 6)], ROOF)
        c.rect(hx + 4, hy + 9, hx + 6, hy + 13, (70, 50, 30))
        if i % 3 != 1:
            for k in range(40):
                fx = hx + 6 + rnd.gauss(0, 2.5)
                fy = hy + 2 - abs(rnd.gauss(0, 4))
                c.put(fx, fy, FIRE[min(3, int(abs(fy - hy) / 3))])
            for k in range(60):  # smoke drifting east
                sx = hx + 6 + k * 0.35 + rnd.gauss(0, 1.5)
                sy = hy - 4 - k * 0.2 + rnd.gauss(0, 1.5)
                c.put(sx, sy, mix((90, 90, 96), (150, 150, 156), rnd.random()))
    # the keep in the middle of the city
    c.rect(ox + 48, oy + 26, ox + 64, oy + 50, shade(STONE, 1.1))
    c.rect(ox + 48, oy + 22, ox + 51, oy + 26, shade(STONE, 1.1))
    c.rect(ox + 54, oy + 22, ox + 57, oy + 26, shade(STONE, 1.1))
    c.rect(ox + 61, oy + 22, ox + 64, oy + 26, shade(STONE, 1.1))
    c.rect(ox + 54, oy + 40, ox + 58, oy + 50, (50, 36, 24))
    c.rect(ox + 55, oy + 10, ox + 55, oy + 22, (60, 50, 40))
    c.rect(ox + 56, oy + 10, ox + 63, oy + 14, (40, 80, 200))  # the homeland's blue banner, still flying
    # the enemy camp in the north-east: red tents and banners, filling the camp's box
    cx0, cy0 = box['camp'][:2]
    for tx, ty in ((cx0 + 10, cy0 + 6), (cx0 + 30, cy0 + 18), (cx0 + 8, cy0 + 34), (cx0 + 36, cy0 + 44),
                   (cx0 + 20, cy0 + 58), (cx0, cy0 + 16)):
        c.polygon([(tx, ty + 10), (tx + 6, ty), (tx + 12, ty + 10)], (170, 30, 30))
        c.line(tx + 6, ty, tx + 6, ty + 10, (110, 20, 20))
        c.rect(tx + 6, ty - 6, tx + 6, ty, (50, 40, 30))
        c.rect(tx + 7, ty - 6, tx + 10, ty - 4, (220, 40, 30))
    # enemy soldiers marching from the camp on the city
    for k in range(22):
        ex, ey = cx0 - 12 + (k % 6) * 5, cy0 + 48 + (k // 6) * 6
        c.rect(ex, ey, ex + 1, ey + 2, (190, 30, 30))
        c.put(ex, ey - 1, (230, 200, 170))
    # mountains along the south, their line waving down from the top of their box
    base = mountains[1] + 10
    for x in range(c.w):
        top = base + 6 * math.sin(x / 9) + 4 * math.sin(x / 4.3)
        for y in range(int(top), c.h):
            c.put(x, y, shade((110, 100, 92), 0.75 + 0.35 * ((x + y) % 7) / 7))
        c.put(x, int(top), (220, 220, 225))
    # the last gate, open in the mountains: its light, the way out, is the pass's box
    gx = centre(pass_)
    c.rect(gx - 12, 206, gx + 12, 240, shade(STONE, 0.9))
    c.rect(gx - 16, 200, gx - 8, 240, STONE)
    c.rect(gx + 8, 200, gx + 16, 240, STONE)
    for x in range(gx - 16, gx + 17, 4):
        c.rect(x, 197, x + 1, 199, STONE)
    c.ellipse(gx, 218, 6, 7, (24, 20, 18))
    c.rect(gx - 6, 218, gx + 6, 240, (24, 20, 18))
    c.rect(*pass_, (240, 220, 150))
    # woods scattered over the plain, off the road and the river
    for k in range(70):
        wx, wy = rnd.randrange(5, 284), rnd.randrange(100, 208)
        if abs(wx - road_from - (road_to - road_from) * (wy - road_top) / (road_bottom - road_top)) < 16:
            continue
        if abs(wx - centre(river) - swing * math.sin(wy / 23)) < 10:
            continue
        c.ellipse(wx, wy, 3, 3, None, lambda x, y: shade((40, 90, 40), 0.8 + 0.3 * rnd.random()))
        c.put(wx, wy + 3, (80, 60, 40))
    return c


# ---------------------------------------------------------------- the sprites

def draw_token(border, fill, figure):
    c = Canvas(25, 25, fill)
    c.rect(0, 0, 24, 0, shade(border, 1.25))
    c.rect(0, 0, 0, 24, shade(border, 1.25))
    c.rect(0, 24, 24, 24, shade(border, 0.6))
    c.rect(24, 0, 24, 24, shade(border, 0.6))
    c.rect(1, 1, 23, 1, border)
    c.rect(1, 1, 1, 23, border)
    c.rect(1, 23, 23, 23, border)
    c.rect(23, 1, 23, 23, border)
    figure(c)
    return c


def soldier(c):
    """One of the homeland's foot soldiers: steel helmet, blue tabard, round shield, spear."""
    skin = (232, 196, 160)
    c.rect(11, 6, 14, 9, skin)
    c.rect(10, 4, 15, 6, (180, 186, 196))
    c.rect(12, 3, 13, 3, (180, 186, 196))
    c.rect(10, 10, 15, 17, (40, 70, 170))
    c.rect(12, 11, 13, 16, (230, 230, 240))
    c.rect(10, 18, 11, 21, (70, 60, 50))
    c.rect(14, 18, 15, 21, (70, 60, 50))
    c.ellipse(7.5, 14, 3.5, 4, (60, 90, 190))
    c.put(7, 14, (240, 210, 80))
    c.rect(18, 3, 18, 21, (120, 90, 60))
    c.rect(17, 2, 19, 3, (210, 210, 220))
    c.rect(16, 11, 17, 12, skin)


def knight(c):
    """The commanded unit: a mounted officer with a golden banner."""
    c.ellipse(12, 17, 8, 3.5, (120, 80, 50))       # horse body
    c.rect(18, 10, 20, 15, (120, 80, 50))          # neck
    c.rect(19, 9, 22, 11, (120, 80, 50))           # head
    c.put(21, 10, (20, 20, 20))
    for lx in (6, 9, 15, 18):
        c.rect(lx, 19, lx + 1, 22, (90, 60, 40))
    c.rect(5, 14, 6, 18, (70, 50, 30))             # tail
    c.rect(10, 8, 14, 14, (170, 30, 40))           # red cloak and body
    c.rect(11, 9, 13, 13, (200, 200, 210))         # breastplate
    c.rect(11, 4, 13, 7, (232, 196, 160))          # face
    c.rect(10, 3, 14, 4, (220, 180, 60))           # golden helm
    c.put(12, 2, (220, 180, 60))
    c.rect(7, 1, 7, 13, (100, 80, 50))             # banner pole
    c.rect(3, 1, 6, 5, (230, 190, 50))
    c.put(4, 3, (170, 30, 40))
    c.put(5, 3, (170, 30, 40))


# ---------------------------------------------------------------- the portraits

def portrait(bg_top, bg_bottom, draw):
    c = Canvas(81, 81)
    for y in range(81):
        col = mix(bg_top, bg_bottom, y / 80)
        for x in range(81):
            c.px[y][x] = col
    draw(c)
    # a thin frame, like a painted miniature
    for i, f in enumerate((0.45, 0.75)):
        c.rect(i, i, 80 - i, i, shade(bg_top, f))
        c.rect(i, 80 - i, 80 - i, 80 - i, shade(bg_top, f))
        c.rect(i, i, i, 80 - i, shade(bg_top, f))
        c.rect(80 - i, i, 80 - i, 80 - i, shade(bg_top, f))
    return c


def face(c, skin, cx=40, cy=38, rx=15, ry=19):
    def shaded(x, y):
        f = 1.05 - 0.25 * max(0, (x - cx) / rx) - 0.1 * max(0, (y - cy) / ry)
        return shade(skin, f)
    c.ellipse(cx, cy, rx, ry, None, shaded)
    c.rect(cx - rx - 2, cy - 3, cx - rx, cy + 4, shade(skin, 0.9))   # ears
    c.rect(cx + rx, cy - 3, cx + rx + 2, cy + 4, shade(skin, 0.75))


def eyes(c, cy, colour, cx=40, gap=7, brow=None, narrow=False):
    for ex in (cx - gap, cx + gap - 3):
        c.rect(ex, cy, ex + 3, cy + (0 if narrow else 1), (245, 245, 240))
        c.rect(ex + 1, cy, ex + 2, cy + (0 if narrow else 1), colour)
        if brow:
            c.rect(ex - 1, cy - 3, ex + 4, cy - 2, brow)


def nose_mouth(c, skin, cx=40, ny=44, my=51, width=4, mouth=(150, 70, 60)):
    c.line(cx, ny - 6, cx + 1, ny, shade(skin, 0.7))
    c.rect(cx - 1, ny, cx + 2, ny, shade(skin, 0.65))
    c.rect(cx - width, my, cx + width, my, mouth)


def vessarin_portrait(c):
    """The veteran officer: grey-streaked hair and beard, a scar, steel armour, red cloak."""
    skin = (214, 168, 128)
    c.polygon([(4, 81), (12, 62), (30, 58), (50, 58), (68, 62), (77, 81)], (150, 26, 34))
    c.polygon([(16, 81), (22, 64), (40, 61), (58, 64), (64, 81)], (170, 176, 186))
    c.rect(38, 64, 41, 81, (120, 126, 136))
    c.ellipse(24, 64, 8, 5, (150, 156, 168))
    c.ellipse(56, 64, 8, 5, (150, 156, 168))
    face(c, skin)
    c.ellipse(40, 22, 16, 8, (120, 116, 112))
    for x in range(25, 56, 3):
        c.rect(x, 17, x, 24, (170, 168, 164))
    c.rect(24, 22, 27, 34, (120, 116, 112))
    c.rect(53, 22, 56, 34, (120, 116, 112))
    eyes(c, 35, (60, 80, 110), brow=(110, 106, 100), narrow=True)
    c.line(48, 29, 52, 41, (150, 80, 70))   # the old scar over his right eye
    nose_mouth(c, skin)
    c.polygon([(26, 44), (30, 54), (40, 60), (50, 54), (54, 44), (50, 50), (40, 53), (30, 50)],
              (130, 126, 122))
    c.rect(35, 49, 45, 50, (130, 126, 122))


def orvane_portrait(c):
    """The leader's advisor: old and bald, a long white beard, a deep blue robe."""
    skin = (226, 190, 160)
    c.polygon([(6, 81), (14, 60), (40, 54), (66, 60), (74, 81)], (40, 56, 130))
    c.polygon([(30, 81), (34, 60), (46, 60), (50, 81)], (200, 170, 70))
    face(c, skin, ry=20)
    c.ellipse(40, 20, 13, 5, shade(skin, 1.1))   # bald crown
    c.rect(24, 28, 27, 40, (230, 230, 236))
    c.rect(53, 28, 56, 40, (230, 230, 236))
    eyes(c, 34, (80, 60, 40), brow=(236, 236, 240))
    c.rect(31, 37, 36, 37, shade(skin, 0.8))     # age lines
    c.rect(44, 37, 49, 37, shade(skin, 0.8))
    nose_mouth(c, skin, ny=43, my=49, width=3)
    c.polygon([(25, 44), (30, 52), (34, 74), (40, 79), (46, 74), (50, 52), (55, 44), (48, 50),
               (40, 51), (32, 50)], (236, 236, 240))
    for y in range(52, 76, 4):
        c.rect(37, y, 43, y, (200, 200, 210))


def tavrion_portrait(c):
    """The newly appointed officer: young, clean-shaven, brown hair, green and silver armour."""
    skin = (236, 196, 162)
    c.polygon([(8, 81), (16, 60), (40, 56), (64, 60), (72, 81)], (190, 196, 204))
    c.polygon([(26, 81), (30, 62), (50, 62), (54, 81)], (40, 120, 70))
    c.rect(36, 66, 44, 72, (220, 200, 90))       # the badge of his new office
    c.rect(39, 64, 41, 74, (220, 200, 90))
    face(c, skin, ry=18)
    c.ellipse(40, 22, 17, 9, (110, 70, 36))
    c.rect(23, 22, 27, 30, (110, 70, 36))
    c.rect(53, 22, 57, 30, (110, 70, 36))
    c.polygon([(30, 24), (44, 16), (52, 26)], (130, 86, 46))
    eyes(c, 34, (60, 120, 70), brow=(100, 64, 30))
    nose_mouth(c, skin, ny=42, my=48, width=4, mouth=(180, 90, 80))
    c.rect(37, 49, 43, 49, shade(skin, 0.85))    # a hint of a smile


def morvath_portrait(c):
    """The allied commander: dark skin, black braided beard, horned helmet, purple armour."""
    skin = (140, 96, 66)
    c.polygon([(4, 81), (12, 60), (40, 55), (68, 60), (77, 81)], (70, 40, 90))
    c.ellipse(22, 64, 10, 6, (40, 36, 44))
    c.ellipse(58, 64, 10, 6, (40, 36, 44))
    for x in (16, 22, 58, 64):
        c.rect(x, 60, x + 1, 62, (200, 200, 210))
    face(c, skin, rx=16, ry=19)
    c.polygon([(22, 28), (24, 16), (40, 11), (56, 16), (58, 28)], (60, 60, 70))   # helmet
    c.rect(22, 26, 58, 28, (150, 130, 60))
    c.polygon([(23, 18), (12, 4), (16, 16)], (230, 220, 190))                     # horns
    c.polygon([(57, 18), (68, 4), (64, 16)], (230, 220, 190))
    c.rect(39, 28, 41, 40, (60, 60, 70))                                           # nose guard
    eyes(c, 34, (40, 24, 16), gap=8, brow=(20, 20, 24))
    c.rect(38, 44, 42, 44, shade(skin, 0.6))
    c.polygon([(24, 42), (28, 54), (36, 60), (36, 74), (44, 74), (44, 60), (52, 54), (56, 42),
               (48, 49), (40, 50), (32, 49)], (24, 22, 26))
    for y in (62, 66, 70):
        c.rect(35, y, 45, y, (150, 130, 60))                                       # braid rings
    c.rect(35, 51, 45, 51, (120, 50, 50))


# ---------------------------------------------------------------- the icon

VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
       (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
       (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def icon_shape(size):
    """A shield with an open gate: pixel -> palette index (or None for transparent)."""
    s = size / 32
    img = [[None] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            fx, fy = (x + 0.5) / s, (y + 0.5) / s
            half = 13 if fy < 18 else 13 * math.sqrt(max(0, 1 - ((fy - 18) / 13) ** 2))
            if 2 <= fy <= 31 and abs(fx - 16) <= half:
                edge = abs(fx - 16) > half - 2 / s * 1.2 or fy < 2 + 2
                if edge:
                    img[y][x] = 11                       # gold rim
                elif fy > 12 and abs(fx - 16) < 5 and not (fy < 16 and abs(fx - 16) > 5 - (16 - fy)):
                    img[y][x] = 14 if fy > 24 else 0      # the gate, light beyond it
                elif abs(fx - 16) < 7 and 10 <= fy:
                    img[y][x] = 7                        # grey stone around the gate
                else:
                    img[y][x] = 12 if fy < 10 else 4     # blue field
    return img


def ico_entry(img, bpp):
    size = len(img)
    if bpp == 1:
        palette = [(0, 0, 0), (255, 255, 255)]
        index = lambda i: 0 if i in (0, 4, 1, 5, 8) else 1   # dark parts black, the rest white
    else:
        palette = VGA
        index = lambda i: i
    row_bits = (size * bpp + 31) // 32 * 4
    xor = bytearray()
    for y in range(size - 1, -1, -1):
        line = bytearray()
        acc, n = 0, 0
        for x in range(size):
            v = index(img[y][x]) if img[y][x] is not None else 0
            acc = (acc << bpp) | v
            n += bpp
            if n == 8:
                line.append(acc)
                acc, n = 0, 0
        if n:
            line.append(acc << (8 - n))
        line += bytes(row_bits - len(line))
        xor += line
    mask_row = (size + 31) // 32 * 4
    andm = bytearray()
    for y in range(size - 1, -1, -1):
        line = bytearray(mask_row)
        for x in range(size):
            if img[y][x] is None:
                line[x // 8] |= 0x80 >> (x % 8)
        andm += line
    pal = b''.join(bytes((b, g, r, 0)) for r, g, b in palette)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, bpp, 0, len(xor) + len(andm), 0, 0,
                         len(palette), 0)
    return header + pal + xor + andm, len(palette)


def ico():
    images = [(32, 1), (32, 4), (16, 4)]
    blobs = [ico_entry(icon_shape(size), bpp) + (size, bpp) for size, bpp in images]
    out = struct.pack('<HHH', 0, 1, len(blobs))
    offset = 6 + 16 * len(blobs)
    for data, colours, size, bpp in blobs:
        out += struct.pack('<BBBBHHII', size, size, colours if colours < 256 else 0, 0, 1, bpp,
                           len(data), offset)
        offset += len(data)
    for data, _, _, _ in blobs:
        out += data
    return out


def png(img):
    """The 16-colour icon image as an RGBA PNG, transparent where the icon is."""
    size = len(img)
    raw = bytearray()
    for row in img:
        raw.append(0)  # no filter
        for index in row:
            if index is None:
                raw += bytes((0, 0, 0, 0))
            else:
                raw += bytes(VGA[index]) + b'\xff'

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    return (b'\x89PNG\r\n\x1a\n'
            + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(bytes(raw), 9))
            + chunk(b'IEND', b''))


def artwork():
    """Every file drawn here, by its path in the repository."""
    files = {
        'picture/back1.bmp': bmp24(draw_map()),
        'picture/kessik(s).bmp': bmp24(draw_token((50, 80, 170), (96, 140, 70), soldier)),
        'picture/vessarin(s).bmp': bmp24(draw_token((220, 170, 40), (96, 140, 70), knight)),
        'picture/vessarin.bmp': bmp24(portrait((120, 40, 36), (50, 16, 16), vessarin_portrait)),
        'picture/orvane.bmp': bmp24(portrait((40, 50, 100), (14, 18, 44), orvane_portrait)),
        'picture/tavrion.bmp': bmp24(portrait((50, 100, 60), (18, 44, 24), tavrion_portrait)),
        'picture/morvath.bmp': bmp24(portrait((80, 50, 90), (30, 16, 36), morvath_portrait)),
        'app/qelvo.ico': ico(),
    }
    for size in (16, 32):
        files['app/qelvo-%d.png' % size] = png(icon_shape(size))
    return files


def main():
    check = sys.argv[1:] == ['--check']
    if sys.argv[1:] and not check:
        sys.exit('usage: make_art.py [--check]')
    stale = []
    for name, data in artwork().items():
        path = os.path.join(ROOT, name)
        if check:
            try:
                with open(path, 'rb') as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                stale.append(name)
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'wb') as f:
                f.write(data)
    if stale:
        sys.exit('make_art.py: these files differ from what the drawing makes; run tools/make_art.py '
                 'and commit them:\n    ' + '\n    '.join(stale))


if __name__ == '__main__':
    main()
