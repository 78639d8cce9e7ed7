// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

#include <cmath>

// Every place and size in the layouts is in twips; the screen wants pixels. At 96 dots per
// inch a pixel is 15 twips, and this is the one place that knows it.
namespace Twips {

inline constexpr int PerPixel = 15;

// The farthest pixel coordinate a widget is ever placed at, either way. A sprite's float
// position may grow without bound, while window systems keep coordinates in 16 bits; this far
// outside any map the widget is invisible either way.
inline constexpr int MaxPixel = 32000;

constexpr int toPixels(int twips)
{
    // Rounds half away from zero, so that negative positions mirror positive ones.
    return twips >= 0 ? (twips + PerPixel / 2) / PerPixel : -((-twips + PerPixel / 2) / PerPixel);
}

inline int toPixels(float twips)
{
    if (std::isnan(twips))
        return 0;
    const double pixels = std::round(double(twips) / PerPixel);
    if (pixels > MaxPixel)
        return MaxPixel;
    if (pixels < -MaxPixel)
        return -MaxPixel;
    return int(pixels);
}

constexpr QRect toPixels(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace Twips
