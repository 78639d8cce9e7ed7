// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT
//
// What the X tests need that the usual X tools do not give:
//   xwindow close WINDOW          asks the window to close, as a window manager does when its
//                                 close box is pressed (the WM_DELETE_WINDOW message)
//   xwindow pixels WINDOW X Y W H prints the window's pixels in that rectangle of its client
//                                 area, one row of hexadecimal RGB values per line
//   xwindow ping WINDOW           sends the window manager's ping and waits for the answer,
//                                 which comes once the program has handled everything sent
//                                 to it before; fails after ten seconds
#include "xclient.h"

#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int pixels(Display *display, Window window, int x, int y, unsigned width, unsigned height)
{
    XImage *image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "xwindow: cannot read the window's pixels\n");
        return 1;
    }
    for (unsigned row = 0; row < height; ++row) {
        for (unsigned column = 0; column < width; ++column)
            std::printf("%06lx ", XGetPixel(image, int(column), int(row)) & 0xffffff);
        std::printf("\n");
    }
    XDestroyImage(image);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool closing = argc == 3 && std::strcmp(argv[1], "close") == 0;
    const bool pinging = argc == 3 && std::strcmp(argv[1], "ping") == 0;
    const bool reading = argc == 7 && std::strcmp(argv[1], "pixels") == 0;
    if (!closing && !pinging && !reading) {
        std::fprintf(stderr, "usage: xwindow close|ping WINDOW | xwindow pixels WINDOW X Y WIDTH HEIGHT\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xwindow: cannot open the display\n");
        return 1;
    }
    const Window window = std::strtoul(argv[2], nullptr, 0);
    int status = 0;
    if (closing) {
        XClient::requestClose(display, window);
    } else if (pinging) {
        status = XClient::ping(display, window, 10000) ? 0 : 1;
        if (status)
            std::fprintf(stderr, "xwindow: no answer to the ping\n");
    } else {
        status = pixels(display, window, std::atoi(argv[3]), std::atoi(argv[4]), unsigned(std::atoi(argv[5])),
                        unsigned(std::atoi(argv[6])));
    }
    XCloseDisplay(display);
    return status;
}
