// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT
//
// Drives the real executable from outside as a restless user with a real mouse would: clicks
// anywhere and on the controls, bursts of clicks a few milliseconds apart, presses dragged
// before their release, keys, close requests on any of its windows (message boxes included)
// and moves of windows, in an order drawn from a seed. After every action it checks that the
// program still answers the window manager's ping, has not crashed or printed a sanitizer
// report, and has not ended but with exit code 0, after which it starts it again.
//
// usage: soak PROGRAM WORKDIR LOG --seed N (--actions N | --seconds S)
// Prints its figures at the end; on a failure, the seed, the action and the last actions. With
// QELVO_SOAK_HOLD set, a program that stopped answering is left running for two minutes, to be
// looked at (its windows are listed).
#include "xclient.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Generous for a sanitizer build on a loaded machine; a program that hangs is still caught.
constexpr int AnswerTimeoutMs = 30000;
constexpr int StartTimeoutMs = 60000;

struct Spot
{
    const char *title;
    int x;
    int y;
};

// Centres of the controls, in client-area pixels, where random points rarely land.
const Spot spots[] = {
    {"Form1", 244, 20},  {"Form1", 284, 20},  {"Form1", 150, 330}, {"Form1", 40, 300},
    {"Form1", 150, 150}, {"Form2", 56, 40},   {"Form3", 56, 44},   {"Form3", 24, 68},
    {"Form3", 88, 68},   {"Form3", 56, 92},   {"Form3", 84, 124},  {"Form3", 44, 124},
};

const KeySym keys[] = {XK_Return, XK_KP_Enter, XK_Escape, XK_Tab, XK_space, XK_Up,
                       XK_Down,   XK_Left,     XK_Right,  XK_y,   XK_n,     XK_Menu};

struct Options
{
    std::string program;
    std::string workdir;
    std::string log;
    unsigned long long seed = 1;
    long actions = -1;
    long seconds = -1;
};

class Soak
{
public:
    Soak(Display *display, Options options) : x(display), o(std::move(options)), random(o.seed) {}

    int run();

private:
    void start();
    bool waitForWindow();
    // Checks the program after an action; false with why on a failure.
    bool check(std::string &why);
    // Sees whether the program has ended: 0 it runs, 1 it ended well and runs again, -1 a
    // failure, with why.
    int reap(std::string &why);
    void act();
    Window anyWindow();
    void pointer(Window window, int px, int py);
    void button(bool press);
    void key(KeySym symbol);
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }
    void note(const std::string &what);
    bool sanitizerReport();

    Display *x;
    Options o;
    std::mt19937_64 random;
    pid_t child = -1;
    long done = 0;
    long runs = 0;
    // Window ids of this run of the program (a new run may use the same ones again), and the
    // count of earlier runs'.
    std::set<Window> seen;
    std::size_t windowsMade = 0;
    std::deque<std::string> recent;
    long logOffset = 0;
};

void Soak::note(const std::string &what)
{
    recent.push_back(std::to_string(done) + ": " + what);
    if (recent.size() > 12)
        recent.pop_front();
}

void Soak::start()
{
    child = fork();
    if (child == 0) {
        if (chdir(o.workdir.c_str()) != 0)
            _exit(126);
        const int log = open(o.log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(log, 1);
        dup2(log, 2);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(o.program.c_str(), o.program.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    ++runs;
    windowsMade += seen.size();
    seen.clear();
    note("start the program");
}

bool Soak::waitForWindow()
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(StartTimeoutMs);
    while (Clock::now() < deadline) {
        if (!XClient::clientWindows(x, child).empty())
            return true;
        if (waitpid(child, nullptr, WNOHANG) != 0)
            return true; // ended: check() says how
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

bool Soak::sanitizerReport()
{
    std::ifstream in(o.log);
    in.seekg(logOffset);
    std::string line;
    bool found = false;
    while (std::getline(in, line)) {
        if (line.find("ERROR: AddressSanitizer") != std::string::npos
            || line.find("ERROR: LeakSanitizer") != std::string::npos
            || line.find("runtime error:") != std::string::npos)
            found = true;
    }
    return found;
}

int Soak::reap(std::string &why)
{
    int status = 0;
    if (waitpid(child, &status, WNOHANG) != child)
        return 0;
    child = -1;
    if (sanitizerReport())
        why = "the sanitizers reported a fault";
    else if (WIFSIGNALED(status))
        why = std::string("the program was killed by signal ") + strsignal(WTERMSIG(status));
    else if (WEXITSTATUS(status) != 0)
        why = "the program ended with exit code " + std::to_string(WEXITSTATUS(status));
    if (!why.empty())
        return -1;
    note("the program ended with exit code 0");
    std::ifstream in(o.log, std::ios::ate);
    logOffset = long(in.tellg());
    start();
    if (!waitForWindow()) {
        why = "no window appeared after a start";
        return -1;
    }
    return 1;
}

bool Soak::check(std::string &why)
{
    if (reap(why) < 0)
        return false;
    if (sanitizerReport()) {
        why = "the sanitizers reported a fault";
        return false;
    }
    // Every window of the program answers once the program has handled what came before;
    // a window may vanish meanwhile, so another is asked then.
    const auto deadline = Clock::now() + std::chrono::milliseconds(AnswerTimeoutMs);
    while (Clock::now() < deadline) {
        const std::vector<Window> windows = XClient::clientWindows(x, child);
        if (windows.empty()) {
            const int ended = reap(why);
            if (ended < 0)
                return false;
            if (ended == 0) {
                // All its windows minimised by the window manager: brought back as from a
                // task bar.
                for (Window w : XClient::iconifiedWindows(x, child)) {
                    XMapRaised(x, w);
                    note("restore the minimised " + XClient::title(x, w));
                }
                XFlush(x);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            continue;
        }
        for (Window w : windows)
            seen.insert(w);
        if (XClient::ping(x, windows[std::size_t(pick(int(windows.size())))], 2000))
            return true;
    }
    why = "the program stopped answering";
    if (std::getenv("QELVO_SOAK_HOLD")) {
        std::printf("soak: holding; the program is process %d\n", int(child));
        for (Window w : XClient::clientWindows(x, child))
            std::printf("    window 0x%lx \"%s\"\n", w, XClient::title(x, w).c_str());
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::seconds(120));
    }
    return false;
}

Window Soak::anyWindow()
{
    const std::vector<Window> windows = XClient::clientWindows(x, child);
    return windows.empty() ? 0 : windows[std::size_t(pick(int(windows.size())))];
}

void Soak::pointer(Window window, int px, int py)
{
    Window unused = 0;
    int rx = px;
    int ry = py;
    if (window)
        XTranslateCoordinates(x, window, DefaultRootWindow(x), px, py, &rx, &ry, &unused);
    XTestFakeMotionEvent(x, DefaultScreen(x), rx, ry, CurrentTime);
}

void Soak::button(bool press)
{
    XTestFakeButtonEvent(x, 1, press, CurrentTime);
    XFlush(x);
}

void Soak::key(KeySym symbol)
{
    const KeyCode code = XKeysymToKeycode(x, symbol);
    XTestFakeKeyEvent(x, code, True, CurrentTime);
    XTestFakeKeyEvent(x, code, False, CurrentTime);
    XFlush(x);
}

void Soak::act()
{
    const Window window = anyWindow();
    if (!window)
        return;
    const std::string title = XClient::title(x, window);
    XWindowAttributes attributes {};
    XGetWindowAttributes(x, window, &attributes);
    const int width = attributes.width > 0 ? attributes.width : 1;
    const int height = attributes.height > 0 ? attributes.height : 1;

    // A point of the window: half the time on one of its controls, if it has any.
    const auto point = [&](int &px, int &py) {
        std::vector<const Spot *> own;
        for (const Spot &spot : spots) {
            if (title == spot.title)
                own.push_back(&spot);
        }
        if (!own.empty() && pick(2) == 0) {
            const Spot *spot = own[std::size_t(pick(int(own.size())))];
            px = spot->x + pick(7) - 3;
            py = spot->y + pick(7) - 3;
        } else {
            px = pick(width);
            py = pick(height);
        }
    };

    std::ostringstream what;
    const int kind = pick(100);
    int px = 0;
    int py = 0;
    if (kind < 35) {
        point(px, py);
        pointer(window, px, py);
        button(true);
        button(false);
        what << "click " << title << " at " << px << "," << py;
    } else if (kind < 50) {
        point(px, py);
        const int clicks = 2 + pick(5);
        what << clicks << " fast clicks on " << title << " at " << px << "," << py;
        for (int i = 0; i < clicks; ++i) {
            pointer(window, px + pick(3) - 1, py + pick(3) - 1);
            button(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(pick(8)));
            button(false);
            std::this_thread::sleep_for(std::chrono::milliseconds(2 + pick(8)));
        }
    } else if (kind < 65) {
        point(px, py);
        pointer(window, px, py);
        button(true);
        const int tx = px + pick(161) - 80;
        const int ty = py + pick(121) - 60;
        const int steps = 2 + pick(6);
        for (int i = 1; i <= steps; ++i) {
            pointer(window, px + (tx - px) * i / steps, py + (ty - py) * i / steps);
            XFlush(x);
            std::this_thread::sleep_for(std::chrono::milliseconds(pick(20)));
        }
        button(false);
        what << "drag on " << title << " from " << px << "," << py << " to " << tx << "," << ty;
    } else if (kind < 82) {
        const KeySym symbol = keys[pick(int(sizeof keys / sizeof *keys))];
        key(symbol);
        what << "key " << XKeysymToString(symbol);
    } else if (kind < 95) {
        XClient::requestClose(x, window);
        what << "close request to " << title;
    } else {
        const int left = pick(900);
        const int top = pick(700);
        XMoveWindow(x, window, left, top);
        XFlush(x);
        what << "move " << title << " to " << left << "," << top;
    }
    note(what.str());
}

int Soak::run()
{
    const auto began = Clock::now();
    std::ofstream(o.log, std::ios::trunc);
    start();
    std::string why;
    if (!waitForWindow())
        why = "no window appeared at start";
    while (why.empty()) {
        if (o.actions >= 0 && done >= o.actions)
            break;
        if (o.seconds >= 0 && Clock::now() - began >= std::chrono::seconds(o.seconds))
            break;
        act();
        ++done;
        check(why);
    }
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    const long ms = long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began).count());
    std::printf("soak: seed %llu: %ld actions in %ld runs of the program, %zu windows made, %.1f s, "
                "%d X errors on vanished windows\n",
                o.seed, done, runs, windowsMade + seen.size(), double(ms) / 1000.0, XClient::errorCount());
    if (why.empty())
        return 0;
    std::printf("soak: FAILED after action %ld: %s\n", done, why.c_str());
    std::printf("soak: the last actions:\n");
    for (const std::string &line : recent)
        std::printf("    %s\n", line.c_str());
    std::printf("soak: the program's output is in %s\n", o.log.c_str());
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: soak PROGRAM WORKDIR LOG --seed N (--actions N | --seconds S)\n");
        return 2;
    }
    Options options;
    options.program = argv[1];
    options.workdir = argv[2];
    options.log = argv[3];
    for (int i = 4; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--seed") {
            options.seed = std::strtoull(argv[i + 1], nullptr, 10);
        } else if (flag == "--actions") {
            options.actions = std::strtol(argv[i + 1], nullptr, 10);
        } else if (flag == "--seconds") {
            options.seconds = std::strtol(argv[i + 1], nullptr, 10);
        } else {
            std::fprintf(stderr, "soak: unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    if (options.actions < 0 && options.seconds < 0)
        options.seconds = 60;
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "soak: cannot open the display\n");
        return 1;
    }
    XClient::tolerateErrors();
    int dummy = 0;
    if (!XTestQueryExtension(display, &dummy, &dummy, &dummy, &dummy)) {
        std::fprintf(stderr, "soak: the X server has no XTEST extension\n");
        return 1;
    }
    const int status = Soak(display, options).run();
    XCloseDisplay(display);
    return status;
}
