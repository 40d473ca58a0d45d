// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Twips (1440 to the inch) to device-independent pixels, at 15 twips a pixel.
#include <QPoint>
#include <QRect>
#include <cmath>

inline int twipsToPx(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// Edges are rounded, not the size, so that edges which meet in twips meet in pixels.
inline QRect twipsRect(int left, int top, int width, int height)
{
    const int x0 = twipsToPx(left), y0 = twipsToPx(top);
    const int x1 = twipsToPx(left + width), y1 = twipsToPx(top + height);
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

// Top-left corner that centres a child by outer sizes, in twips and single
// precision; a child larger than its parent gets a negative position.
inline QPoint centeredPosition(float parentWidth, float parentHeight, float childWidth, float childHeight)
{
    const float top = (parentHeight - childHeight) / 2.0f;
    const float left = (parentWidth - childWidth) / 2.0f;
    return QPoint(twipsToPx(left), twipsToPx(top));
}
