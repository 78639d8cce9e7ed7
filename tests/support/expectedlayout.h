// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

// Where the tests expect the game's windows and controls, from tests/layout.txt. Plain C++,
// for the X tools as for the QtTest tests.
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace ExpectedLayout {

struct Place
{
    std::string_view name;
    int left;
    int top;
    int width;
    int height;
};

struct Border
{
    std::string_view name;
    int pixels;
};

struct Rect
{
    int left;
    int top;
    int width;
    int height;

    int centreX() const { return left + width / 2; }
    int centreY() const { return top + height / 2; }
};

#include "expected_layout_data.inc"

// The place as laid out, in twips: a window's on the screen, a control's in its container.
inline Place twips(std::string_view name)
{
    for (const Place &place : Places) {
        if (place.name == name)
            return place;
    }
    std::fprintf(stderr, "tests/layout.txt has no place %.*s\n", int(name.size()), name.data());
    std::abort();
}

// The same in pixels.
inline Rect pixels(std::string_view name)
{
    const Place p = twips(name);
    return {p.left / Scale, p.top / Scale, p.width / Scale, p.height / Scale};
}

// A control's place within its window's client area, its containers' places and borders
// added; a window's on the screen.
inline Rect inWindow(std::string_view name)
{
    Rect rect = pixels(name);
    for (std::size_t dot = name.rfind('.'); dot != std::string_view::npos;) {
        const std::string_view container = name.substr(0, dot);
        dot = container.rfind('.');
        if (dot == std::string_view::npos)
            break; // the window itself
        const Rect outer = pixels(container);
        int border = 0;
        for (const Border &b : Borders) {
            if (b.name == container)
                border = b.pixels;
        }
        rect.left += outer.left + border;
        rect.top += outer.top + border;
    }
    return rect;
}

} // namespace ExpectedLayout
