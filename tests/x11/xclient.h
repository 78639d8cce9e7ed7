// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

// Talking to the game's windows as a window manager does, for the X test tools.
#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace XClient {

// Asks the window to close, as a window manager does when its close box is pressed; sent at
// once unless flush is false (then with the caller's next flush).
void requestClose(Display *display, Window window, bool flush = true);

// Sends the window manager's ping to the window and waits up to timeoutMs for the program's
// answer. A program answers once it has read every event sent to it before; Qt answers while it
// reads them, before it hands on the input among them (a click is handled after the answer).
bool ping(Display *display, Window window, int timeoutMs);

// Two pings, one after the other: Qt hands on the input it has read in the same turn of its
// loop as it answers the first, so the second's answer comes once the input sent before the
// first has been handled, or a handler it started waits in a loop of its own.
bool settle(Display *display, Window window, int timeoutMs);

// The window's title (_NET_WM_NAME, else WM_NAME); empty if it has none or is gone.
std::string title(Display *display, Window window);

// The mapped client windows of a process (by _NET_WM_PID), under a window manager's frames
// or not. Windows of a few pixels (a client leader, a drag's icon) are left out.
std::vector<Window> clientWindows(Display *display, long pid);
// The client windows of a process that a window manager holds iconified.
std::vector<Window> iconifiedWindows(Display *display, long pid);
// True when the process has a window with this title, mapped or not yet: a window is
// created a moment before it is mapped (and a window manager maps it later still).
bool hasWindowTitled(Display *display, long pid, const std::string &title);

// Keeps the tools running when a window vanishes between two requests, as the game's windows
// may at any time.
void tolerateErrors();

} // namespace XClient
