// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT
//
// Watches a program's windows from outside, through X events, and times them:
//
//   monitor startup COUNT [--close] -- PROGRAM [ARGS...]
//       starts the program and waits until COUNT of its windows are mapped and painted; prints
//       the time from exec to then and the program's peak resident memory. With --close it
//       then asks every window to close and waits for the program to end.
//   monitor clicks -- PROGRAM [ARGS...]
//       after the start-up, clicks "다음.." nine times and times each click to the repaint of
//       the portrait window; then clicks it once more, and clicks "▷" and "◁" in turn twenty
//       times, timing each to the repaint of the briefing window's map.
//
// Painting is seen through the DAMAGE extension; clicks are sent through XTEST. Every wait is
// bounded, and the program is ended on every way out.
#include "expectedlayout.h"
#include "xclient.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double now()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// The program being watched, ended by die() too.
pid_t watched = -1;

[[noreturn]] void die(const char *what)
{
    std::fprintf(stderr, "monitor: %s\n", what);
    if (watched > 0) {
        kill(watched, SIGKILL);
        waitpid(watched, nullptr, 0);
    }
    std::exit(1);
}

// Long enough for a start-up under callgrind on a loaded machine.
constexpr double StartTimeoutMs = 60000;
constexpr double EndTimeoutMs = 60000;

struct Tracked
{
    Damage damage = 0;
    bool mapped = false;
    bool painted = false;
    double lastDamage = 0;
};

class Monitor
{
public:
    Monitor()
    {
        display = XOpenDisplay(nullptr);
        if (!display)
            die("cannot open the display");
        int error = 0;
        if (!XDamageQueryExtension(display, &damageEvent, &error))
            die("the X server has no DAMAGE extension");
        XClient::tolerateErrors();
        root = DefaultRootWindow(display);
        XSelectInput(display, root, SubstructureNotifyMask);
        XSync(display, False);
    }

    pid_t start(char **argv)
    {
        const pid_t pid = fork();
        if (pid < 0)
            die("cannot fork");
        if (pid == 0) {
            execvp(argv[0], argv);
            _exit(127);
        }
        child = pid;
        watched = pid;
        return pid;
    }

    // Handles events until done() holds or the time runs out; false on timeout or if the
    // program ended.
    template <class Done>
    bool until(Done done, double timeoutMs)
    {
        const double deadline = now() + timeoutMs;
        while (!done()) {
            if (now() > deadline || ended())
                return false;
            if (!XPending(display)) {
                usleep(200);
                continue;
            }
            XEvent event;
            XNextEvent(display, &event);
            handle(event);
        }
        return true;
    }

    int paintedWindows() const
    {
        int count = 0;
        for (const auto &[window, state] : windows)
            count += state.mapped && state.painted;
        return count;
    }

    Window byTitle(const char *title)
    {
        for (const auto &[window, state] : windows) {
            char *name = nullptr;
            if (state.mapped && XFetchName(display, window, &name) && name) {
                const bool match = std::strcmp(name, title) == 0;
                XFree(name);
                if (match)
                    return window;
            }
        }
        return 0;
    }

    // Clicks at a point of a window's client area; returns the time of the release.
    double click(Window window, int x, int y)
    {
        int rootX = 0;
        int rootY = 0;
        Window unused;
        XTranslateCoordinates(display, window, root, x, y, &rootX, &rootY, &unused);
        XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, 0);
        XTestFakeButtonEvent(display, 1, True, 0);
        XTestFakeButtonEvent(display, 1, False, 0);
        XFlush(display);
        return now();
    }

    // Lets pending repaints settle, then forgets them.
    void settle()
    {
        const double quiet = now() + 60;
        until([&] { return now() > quiet; }, 1000);
        for (auto &[window, state] : windows)
            state.painted = false;
    }

    bool painted(Window window) { return windows[window].painted; }

    void closeAll()
    {
        for (const auto &[window, state] : windows) {
            if (state.mapped)
                XClient::requestClose(display, window, false);
        }
        XFlush(display);
    }

    // Waits for the program to end; returns its peak resident memory in KiB, or -1 if it had
    // to be killed.
    long reap(double timeoutMs)
    {
        const double deadline = now() + timeoutMs;
        while (!ended() && now() < deadline)
            usleep(1000);
        if (!ended()) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            exited = true;
            watched = -1;
            return -1;
        }
        watched = -1;
        return usage.ru_maxrss;
    }

    // Asks the program to end, and makes it if it does not.
    void stop()
    {
        if (!ended())
            kill(child, SIGTERM);
        reap(5000);
    }

private:
    bool ended()
    {
        if (!exited && wait4(child, &status, WNOHANG, &usage) == child)
            exited = true;
        return exited;
    }

    void handle(const XEvent &event)
    {
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            track(event.xcreatewindow.window);
        } else if (event.type == MapNotify) {
            auto found = windows.find(event.xmap.window);
            if (found != windows.end())
                found->second.mapped = true;
        } else if (event.type == UnmapNotify || event.type == DestroyNotify) {
            auto found = windows.find(event.type == UnmapNotify ? event.xunmap.window : event.xdestroywindow.window);
            if (found != windows.end())
                found->second.mapped = found->second.painted = false;
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto &notify = reinterpret_cast<const XDamageNotifyEvent &>(event);
            auto found = windows.find(notify.drawable);
            if (found != windows.end()) {
                if (found->second.mapped)
                    found->second.painted = true;
                found->second.lastDamage = now();
            }
            XDamageSubtract(display, notify.damage, None, None);
        }
    }

    void track(Window window)
    {
        // DAMAGE refuses input-only windows, which are never painted anyway.
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes) || attributes.c_class == InputOnly)
            return;
        Tracked &state = windows[window];
        state.damage = XDamageCreate(display, window, XDamageReportNonEmpty);
        if (attributes.map_state == IsViewable) {
            // Mapped, and perhaps painted, before the damage object was there to see it: have
            // it painted again, so that the paint is seen.
            state.mapped = true;
            XClearArea(display, window, 0, 0, 0, 0, True);
            XFlush(display);
        }
    }

    Display *display = nullptr;
    Window root = 0;
    int damageEvent = 0;
    pid_t child = -1;
    bool exited = false;
    int status = 0;
    rusage usage {};
    std::map<Window, Tracked> windows;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

int startup(int count, bool close, char **argv)
{
    Monitor monitor;
    const double begin = now();
    monitor.start(argv);
    if (!monitor.until([&] { return monitor.paintedWindows() >= count; }, StartTimeoutMs)) {
        monitor.stop();
        die("the program's windows did not all appear");
    }
    const double ready = now() - begin;
    if (close)
        monitor.closeAll();
    else
        monitor.stop();
    const long rss = monitor.reap(EndTimeoutMs);
    if (rss < 0)
        die("the program did not end by itself");
    std::printf("startup_ms=%.2f maxrss_kb=%ld\n", ready, rss);
    return 0;
}

int clicks(char **argv)
{
    Monitor monitor;
    monitor.start(argv);
    if (!monitor.until([&] { return monitor.paintedWindows() >= 2; }, StartTimeoutMs))
        die("the program's windows did not appear");
    monitor.settle();
    const Window briefing = monitor.byTitle("Form1");
    const Window portrait = monitor.byTitle("Form2");
    if (!briefing || !portrait)
        die("no briefing or portrait window");

    const ExpectedLayout::Rect next = ExpectedLayout::inWindow("Form1.Command1");
    std::vector<double> advances;
    for (int i = 0; i < 9; ++i) {
        const double clicked = monitor.click(briefing, next.centreX(), next.centreY());
        if (!monitor.until([&] { return monitor.painted(portrait); }, 5000))
            die("the portrait window was not repainted after a click on the next button");
        advances.push_back(now() - clicked);
        monitor.settle();
    }
    monitor.click(briefing, next.centreX(), next.centreY());
    monitor.until([&] { return monitor.byTitle("Form3") != 0 && monitor.paintedWindows() >= 3; }, 5000);
    monitor.settle();
    const Window panel = monitor.byTitle("Form3");
    if (!panel)
        die("no command panel");

    const ExpectedLayout::Rect left = ExpectedLayout::inWindow("Form3.Command2");
    const ExpectedLayout::Rect right = ExpectedLayout::inWindow("Form3.Command3");
    std::vector<double> moves;
    for (int i = 0; i < 20; ++i) {
        const ExpectedLayout::Rect &button = i % 2 ? left : right;
        const double clicked = monitor.click(panel, button.centreX(), button.centreY());
        if (!monitor.until([&] { return monitor.painted(briefing); }, 5000))
            die("the map was not repainted after a move");
        moves.push_back(now() - clicked);
        monitor.settle();
    }
    monitor.stop();
    std::printf("advance_ms=%.2f move_ms=%.2f\n", median(advances), median(moves));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    int separator = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            separator = i;
            break;
        }
    }
    if (argc < 3 || separator == 0 || separator + 1 >= argc) {
        std::fprintf(stderr, "usage: monitor startup COUNT [--close] -- PROGRAM... | monitor clicks -- PROGRAM...\n");
        return 2;
    }
    char **program = argv + separator + 1;
    if (std::strcmp(argv[1], "startup") == 0 && separator >= 3)
        return startup(std::atoi(argv[2]), separator >= 4 && std::strcmp(argv[3], "--close") == 0, program);
    if (std::strcmp(argv[1], "clicks") == 0)
        return clicks(program);
    std::fprintf(stderr, "monitor: unknown command %s\n", argv[1]);
    return 2;
}
