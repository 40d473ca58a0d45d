// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the child screen in the main window from outside, by its pixels: the
// bounding box of everything in the window's client area that is not the
// multiple-document background (#D4D0C8). Prints "LEFT TOP WIDTH HEIGHT".
//   findchild WINDOW_ID
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <climits>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return 2;
    const Window w = std::strtoul(argv[1], nullptr, 0);
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, w, &a))
        return 2;
    XImage *img = XGetImage(dpy, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!img)
        return 2;
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if ((XGetPixel(img, x, y) & 0xffffff) != 0xd4d0c8) {
                left = x < left ? x : left;
                top = y < top ? y : top;
                right = x > right ? x : right;
                bottom = y > bottom ? y : bottom;
            }
    XDestroyImage(img);
    XCloseDisplay(dpy);
    if (right < 0)
        return 1;
    std::printf("%d %d %d %d\n", left, top, right - left + 1, bottom - top + 1);
    return 0;
}
