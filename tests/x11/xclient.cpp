// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "xclient.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <chrono>

namespace XClient {

namespace {

// A window of the game's that vanished between two requests is no fault of anyone's.
int ignoreError(Display *, XErrorEvent *)
{
    // Xlib ignores the value. What counts is that the handler returns, where Xlib's default one
    // prints the error and ends the program.
    return 0;
}

Atom atom(Display *display, const char *name)
{
    return XInternAtom(display, name, False);
}

// Reads the first 32-bit item of a property. The result is -1 when the window is gone or the
// property is absent or of another type, so a pid of -1 would match windows that carry no pid at
// all.
long cardinal(Display *display, Window window, Atom property, Atom wanted = XA_CARDINAL)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    long value = -1;
    // The length 1 is in 32-bit units, so a longer property such as WM_STATE still yields just its
    // first item. Xlib hands format 32 data over as an array of long, even where a long has 64
    // bits, hence the cast below.
    if (XGetWindowProperty(display, window, property, 0, 1, False, wanted, &type, &format, &items,
                           &after, &data) == Success
        && data && format == 32 && items == 1)
        value = *reinterpret_cast<long *>(data);
    if (data)
        XFree(data);
    return value;
}

enum class Which { Mapped, Iconified, Any };

} // namespace

std::string title(Display *display, Window window);

namespace {

// Walks the tree for the process's client windows: the mapped ones, those a window manager
// holds iconified (unmapped, with WM_STATE iconic), or all of them.
void collect(Display *display, Window window, long pid, Which which, int depth, std::vector<Window> &found)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return;
    // IsViewable also requires mapped ancestors, so nothing below an unmapped window can qualify
    // and the whole branch is skipped.
    if (which == Which::Mapped && attributes.map_state != IsViewable)
        return;
    // The walk ends at a window with the wanted pid, whether or not it is added, so its own
    // subwindows are not listed beside it.
    if (cardinal(display, window, atom(display, "_NET_WM_PID")) == pid) {
        const bool iconic = cardinal(display, window, atom(display, "WM_STATE"), atom(display, "WM_STATE")) == IconicState;
        // A window of a few pixels is a client leader, a selection owner or a drag's icon; or one
        // of the game's windows that the user has shrunk that far by its frame, which stays one.
        const bool tiny = attributes.width <= 4 || attributes.height <= 4;
        const bool game = !attributes.override_redirect && title(display, window).rfind("Form", 0) == 0;
        if ((!tiny || game) && (which != Which::Iconified || iconic))
            found.push_back(window);
        return;
    }
    // From the root with depth 3, windows up to three levels down are examined, which leaves room
    // for a window manager's frames around the client.
    if (depth == 0)
        return;
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    for (unsigned i = 0; i < count; ++i)
        collect(display, children[i], pid, which, depth - 1, found);
    if (children)
        XFree(children);
}

} // namespace

void requestClose(Display *display, Window window, bool flush)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(display, "WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(atom(display, "WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(display, window, False, NoEventMask, &event);
    if (flush)
        XFlush(display);
}

// Other events that arrive during the wait are taken off the queue and dropped, so a caller must
// not count on finding them later.
bool ping(Display *display, Window window, int timeoutMs)
{
    static long serial = 1000;
    // A new stamp for each ping (1001, 1002, ...) keeps a late answer to one that timed out from
    // passing for the answer to this one.
    const long stamp = ++serial;
    const Window root = DefaultRootWindow(display);
    const Atom protocols = atom(display, "WM_PROTOCOLS");
    const Atom pingAtom = atom(display, "_NET_WM_PING");
    // The answer goes to the root window, to those who listen for its changes.
    XWindowAttributes rootAttributes;
    XGetWindowAttributes(display, root, &rootAttributes);
    // XSelectInput replaces this client's whole mask on the root, so what it had already selected
    // is added back in.
    XSelectInput(display, root, rootAttributes.your_event_mask | StructureNotifyMask | SubstructureNotifyMask);

    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(pingAtom);
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = long(window);
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // The queue is drained before poll, because events Xlib has already read no longer make
        // the connection readable.
        while (XPending(display)) {
            XEvent reply;
            XNextEvent(display, &reply);
            if (reply.type == ClientMessage && reply.xclient.message_type == protocols
                && reply.xclient.data.l[0] == long(pingAtom) && reply.xclient.data.l[1] == stamp)
                return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return false;
        pollfd connection {ConnectionNumber(display), POLLIN, 0};
        // The result of poll is not needed: the loop looks at the queue and the clock again. With
        // 120 ms left and no traffic it waits 50, 50 and then about 20.
        poll(&connection, 1, int(left < 50 ? left : 50));
    }
}

bool settle(Display *display, Window window, int timeoutMs)
{
    // The second ping is sent only if the first was answered. Each has its own timeout, so the
    // call can take nearly twice timeoutMs.
    return ping(display, window, timeoutMs) && ping(display, window, timeoutMs);
}

std::string title(Display *display, Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::string text;
    // The length 256 is in 32-bit units too, so a title is cut after 1024 bytes.
    if (XGetWindowProperty(display, window, atom(display, "_NET_WM_NAME"), 0, 256, False,
                           atom(display, "UTF8_STRING"), &type, &format, &items, &after, &data) == Success
        && data && format == 8)
        text.assign(reinterpret_cast<char *>(data), items);
    if (data)
        XFree(data);
    if (text.empty()) {
        char *name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            text = name;
            XFree(name);
        }
    }
    return text;
}

std::vector<Window> clientWindows(Display *display, long pid)
{
    std::vector<Window> found;
    collect(display, DefaultRootWindow(display), pid, Which::Mapped, 3, found);
    return found;
}

std::vector<Window> iconifiedWindows(Display *display, long pid)
{
    std::vector<Window> found;
    collect(display, DefaultRootWindow(display), pid, Which::Iconified, 3, found);
    return found;
}

// Compares the whole title, and asks for it again after the walk; a window gone by then gives an
// empty one.
bool hasWindowTitled(Display *display, long pid, const std::string &wanted)
{
    std::vector<Window> found;
    collect(display, DefaultRootWindow(display), pid, Which::Any, 3, found);
    for (Window window : found) {
        if (title(display, window) == wanted)
            return true;
    }
    return false;
}

// The handler holds for the whole process and each display connection. Failed requests then show
// only in the return values that the functions above check.
void tolerateErrors()
{
    XSetErrorHandler(ignoreError);
}

} // namespace XClient
