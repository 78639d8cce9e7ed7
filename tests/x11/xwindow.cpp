// What the X tests need that the usual X tools do not give:
//   xwindow close WINDOW          asks the window to close, as a window manager does when its
//                                 close box is pressed (the WM_DELETE_WINDOW message)
//   xwindow pixels WINDOW X Y W H prints the window's pixels in that rectangle of its client
//                                 area, one row of hexadecimal RGB values per line
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int close(Display *display, Window window)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    return 0;
}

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
    const bool reading = argc == 7 && std::strcmp(argv[1], "pixels") == 0;
    if (!closing && !reading) {
        std::fprintf(stderr, "usage: xwindow close WINDOW | xwindow pixels WINDOW X Y WIDTH HEIGHT\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xwindow: cannot open the display\n");
        return 1;
    }
    const Window window = std::strtoul(argv[2], nullptr, 0);
    const int status = closing ? close(display, window)
                               : pixels(display, window, std::atoi(argv[3]), std::atoi(argv[4]),
                                        unsigned(std::atoi(argv[5])), unsigned(std::atoi(argv[6])));
    XCloseDisplay(display);
    return status;
}
