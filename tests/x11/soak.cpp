// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT
//
// Drives the real executable from outside as a restless user with a real mouse would: clicks
// anywhere and on the controls, bursts of clicks a few milliseconds apart, presses dragged
// before their release, drags of the dialogue's selected text ended inside and outside the
// text box, on other windows and on the desktop (some cancelled with Escape) with close
// requests sent with the release, keys, close requests on any of its windows (message boxes
// included) and moves of windows, in an order drawn from a seed. After every action it checks
// that the program still answers the window manager's ping, has not crashed or printed a
// sanitizer report, and has not ended but with exit code 0, after which it starts it again;
// that a window asked to close with no button held and no message box up is gone soon after;
// and that a command panel the action opened holds the input focus.
//
// usage: soak PROGRAM WORKDIR LOG --seed N (--actions N | --seconds S)
// Prints its figures at the end; on a failure, the seed, the action and the last actions. With
// QELVO_SOAK_HOLD set, a program that stopped answering is left running for two minutes, to be
// looked at (its windows are listed).
#include "expectedlayout.h"
#include "xclient.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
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
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Generous for a sanitizer build on a loaded machine; a program that hangs is still caught.
constexpr int AnswerTimeoutMs = 30000;
constexpr int StartTimeoutMs = 60000;
// A close takes a few milliseconds; a window still there after this waits for something
// that will not come.
constexpr int CloseTimeoutMs = 10000;
// A window manager gives the focus a moment after the program has asked for it.
constexpr int FocusTimeoutMs = 10000;

// The height of a line of the dialogue box, in pixels.
constexpr int TextLineHeight = 16;

// The titles of the program's message boxes. Qt refuses a close request to a window that a
// modal box blocks.
const char *const boxTitles[] = {"대기", "qelvo"};

// The controls whose middles random points rarely hit.
const std::string_view spots[] = {
    "Form1.Command1", "Form1.Command2", "Form1.Text1",    "Form1.Picture2", "Form2.Image1",   "Form3.Command1",
    "Form3.Command2", "Form3.Command3", "Form3.Command4", "Form3.Command5", "Form3.Command6",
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
    // Waits for the windows asked to close to be gone; false with why if one stays.
    bool checkCloses(std::string &why);
    // The command panels on screen now.
    std::set<Window> panels();
    // Waits for a command panel that the last action opened to hold the input focus; false
    // with why if another window keeps it.
    bool checkNewPanelFocus(const std::set<Window> &before, std::string &why);
    // Sees whether the program has ended: 0 it runs, 1 it ended well and runs again, -1 a
    // failure, with why.
    int reap(std::string &why);
    // Whether the program has ended; its status is kept for reap().
    bool ended();
    void act();
    // Drags selected text of the dialogue box; false if the briefing window is not there to
    // take it, or a message box blocks it.
    bool dragText(std::ostringstream &what);
    bool boxShown();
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
    bool endStatus = false;
    int childStatus = 0;
    long done = 0;
    long runs = 0;
    long textDrags = 0;
    long panelsFocused = 0;
    // Window ids of this run of the program (a new run may use the same ones again), and the
    // count of earlier runs'.
    std::set<Window> seen;
    std::size_t windowsMade = 0;
    std::deque<std::string> recent;
    long logOffset = 0;
    // Windows asked to close when nothing could refuse it, with their titles.
    std::vector<std::pair<Window, std::string>> closing;
    // Whether the last action's input, after it may have opened a panel, could move the focus
    // itself (a second click of a burst, a drag's release on another window).
    bool focusMayMove = false;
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
    closing.clear();
    note("start the program");
}

bool Soak::waitForWindow()
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(StartTimeoutMs);
    while (Clock::now() < deadline) {
        if (!XClient::clientWindows(x, child).empty())
            return true;
        if (ended())
            return true; // check() says how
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

bool Soak::ended()
{
    if (!endStatus && waitpid(child, &childStatus, WNOHANG) == child)
        endStatus = true;
    return endStatus;
}

int Soak::reap(std::string &why)
{
    if (!ended())
        return 0;
    const int status = childStatus;
    endStatus = false;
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
        if (XClient::settle(x, windows[std::size_t(pick(int(windows.size())))], 2000))
            return checkCloses(why);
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

bool Soak::checkCloses(std::string &why)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(CloseTimeoutMs);
    while (!closing.empty()) {
        const std::vector<Window> windows = XClient::clientWindows(x, child);
        std::erase_if(closing, [&](const auto &asked) {
            return std::find(windows.begin(), windows.end(), asked.first) == windows.end();
        });
        if (closing.empty())
            break;
        if (Clock::now() >= deadline) {
            why = "the window " + closing.front().second + " was asked to close with no button held and was "
                  "still on screen " + std::to_string(CloseTimeoutMs / 1000) + " s later";
            return false;
        }
        // The program answers once it has handled the close request and all before it.
        XClient::ping(x, closing.front().first, 500);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::set<Window> Soak::panels()
{
    std::set<Window> found;
    for (Window w : XClient::clientWindows(x, child)) {
        if (XClient::title(x, w) == "Form3")
            found.insert(w);
    }
    return found;
}

bool Soak::checkNewPanelFocus(const std::set<Window> &before, std::string &why)
{
    if (focusMayMove || child <= 0)
        return true;
    Window panel = 0;
    for (Window w : panels()) {
        if (!before.count(w))
            panel = w;
    }
    // A box up is the panel's own, which rightly holds the focus.
    if (!panel || boxShown())
        return true;
    const auto deadline = Clock::now() + std::chrono::milliseconds(FocusTimeoutMs);
    Window focus = 0;
    for (;;) {
        int revert = 0;
        XGetInputFocus(x, &focus, &revert);
        if (focus == panel) {
            ++panelsFocused;
            return true;
        }
        if (Clock::now() >= deadline)
            break;
        // The window manager, too, has handled what came before once it has answered.
        XClient::ping(x, panel, 500);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::string holder = focus == None ? "no window" : focus == PointerRoot ? "the window under the pointer"
                                                                           : XClient::title(x, focus);
    if (holder.empty())
        holder = "a window without a title";
    why = "a command panel the action opened did not get the input focus (" + holder + " kept it "
          + std::to_string(FocusTimeoutMs / 1000) + " s later)";
    return false;
}

bool Soak::boxShown()
{
    for (const char *title : boxTitles) {
        if (XClient::hasWindowTitled(x, child, title))
            return true;
    }
    return false;
}

bool Soak::dragText(std::ostringstream &what)
{
    Window briefing = 0;
    const std::vector<Window> windows = XClient::clientWindows(x, child);
    for (Window w : windows) {
        if (XClient::title(x, w) == "Form1")
            briefing = w;
    }
    // The check after the last action saw the program answer, so a box it opened exists by
    // now, mapped or about to be.
    if (!briefing || boxShown())
        return false;

    const ExpectedLayout::Rect text = ExpectedLayout::inWindow("Form1.Text1");
    const int line = pick(3);
    const int px = text.left + 6 + pick(text.width - 12);
    const int py = text.top + 4 + TextLineHeight / 2 + line * TextLineHeight;
    pointer(briefing, px, py);
    const bool wholeText = pick(3) == 0;
    if (wholeText) {
        // A click for the focus, then Ctrl+A.
        button(true);
        button(false);
        const KeyCode control = XKeysymToKeycode(x, XK_Control_L);
        XTestFakeKeyEvent(x, control, True, CurrentTime);
        key(XK_a);
        XTestFakeKeyEvent(x, control, False, CurrentTime);
        what << "select the whole text, ";
    } else {
        button(true);
        button(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        button(true);
        button(false);
        what << "double-click a word at " << px << "," << py << ", ";
    }
    // A press later than a double click can be, on the selection, and a move away.
    std::this_thread::sleep_for(std::chrono::milliseconds(450));
    button(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(pick(100)));

    Window over = briefing;
    int tx = 0;
    int ty = 0;
    switch (pick(4)) {
    case 0:
        tx = text.left + pick(text.width);
        ty = text.top + pick(text.height);
        what << "drag it inside the text box";
        break;
    case 1:
        tx = pick(text.width);
        ty = pick(text.top - 10);
        what << "drag it to the briefing window at " << tx << "," << ty;
        break;
    case 2: {
        over = windows[std::size_t(pick(int(windows.size())))];
        XWindowAttributes attributes {};
        XGetWindowAttributes(x, over, &attributes);
        tx = pick(attributes.width > 0 ? attributes.width : 1);
        ty = pick(attributes.height > 0 ? attributes.height : 1);
        what << "drag it to " << XClient::title(x, over) << " at " << tx << "," << ty;
        break;
    }
    default:
        // The screen's far corner, which no window of the game reaches.
        over = 0;
        tx = DisplayWidth(x, DefaultScreen(x)) - 2 - pick(4);
        ty = DisplayHeight(x, DefaultScreen(x)) - 2 - pick(4);
        what << "drag it to the desktop";
    }
    Window unused = 0;
    int fromX = 0;
    int fromY = 0;
    int toX = tx;
    int toY = ty;
    XTranslateCoordinates(x, briefing, DefaultRootWindow(x), px, py, &fromX, &fromY, &unused);
    if (over)
        XTranslateCoordinates(x, over, DefaultRootWindow(x), tx, ty, &toX, &toY, &unused);
    // A quick hand jumps: the first motion the program sees may already lie far outside.
    const int steps = pick(2) == 0 ? 1 : 2 + pick(5);
    for (int i = 1; i <= steps; ++i) {
        pointer(0, fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
        XFlush(x);
        std::this_thread::sleep_for(std::chrono::milliseconds(10 + pick(30)));
    }
    if (pick(3) == 0) {
        key(XK_Escape);
        what << ", Escape";
    }
    // The release and the close requests in one flush.
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    what << ", release";
    for (Window w : windows) {
        if (pick(2) == 0)
            continue;
        XClient::requestClose(x, w, false);
        closing.emplace_back(w, XClient::title(x, w));
        what << ", close " << closing.back().second;
    }
    XFlush(x);
    ++textDrags;
    // A close held back during a drag runs once it ends; one more, asked for once whatever the
    // release set going (a text box's timers) has had its time, finds the program at rest.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::vector<Window> left = XClient::clientWindows(x, child);
    if (!left.empty() && !boxShown()) {
        const Window w = left[std::size_t(pick(int(left.size())))];
        XClient::requestClose(x, w);
        closing.emplace_back(w, XClient::title(x, w));
        what << ", then close " << closing.back().second;
    }
    return true;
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
        std::vector<ExpectedLayout::Rect> own;
        for (std::string_view spot : spots) {
            if (spot.substr(0, spot.find('.')) == title)
                own.push_back(ExpectedLayout::inWindow(spot));
        }
        if (!own.empty() && pick(2) == 0) {
            const ExpectedLayout::Rect &spot = own[std::size_t(pick(int(own.size())))];
            px = spot.centreX() + pick(7) - 3;
            py = spot.centreY() + pick(7) - 3;
        } else {
            px = pick(width);
            py = pick(height);
        }
    };

    std::ostringstream what;
    const int kind = pick(100);
    focusMayMove = (kind >= 35 && kind < 50) || (kind >= 58 && kind < 66);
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
    } else if (kind < 58) {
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
    } else if (kind < 66) {
        if (!dragText(what))
            return;
    } else if (kind < 82) {
        const KeySym symbol = keys[pick(int(sizeof keys / sizeof *keys))];
        key(symbol);
        what << "key " << XKeysymToString(symbol);
    } else if (kind < 95) {
        const bool refusable = boxShown();
        XClient::requestClose(x, window);
        if (!refusable)
            closing.emplace_back(window, title);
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
        const std::set<Window> panelsBefore = panels();
        act();
        ++done;
        if (check(why))
            checkNewPanelFocus(panelsBefore, why);
    }
    if (child > 0 && !ended()) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    const long ms = long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began).count());
    std::printf("soak: seed %llu: %ld actions (%ld drags of the dialogue's text) in %ld runs of the program, "
                "%zu windows made, %ld new command panels with the focus, %.1f s\n",
                o.seed, done, textDrags, runs, windowsMade + seen.size(), panelsFocused, double(ms) / 1000.0);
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
