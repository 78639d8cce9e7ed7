// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

// The program in a browser. There main() hands the program to the page's own event loop and
// returns; the game then runs from that loop, and its end is told to the page.
#include "app/program.h"
#include "platform/gamewindows.h"
#include "platform/web/accessiblepage.h"
#include "toolkit/application.h"
#include "toolkit/failure.h"

#include <QTimer>

#include <emscripten.h>

#include <utility>

namespace {

// With what a failure's report said, so that the page can say so and offer a new start.
EM_JS(void, tellThePageJs, (int exitCode, const ushort *report), {
    if (typeof qelvoEnded === 'function')
        qelvoEnded(exitCode, UTF16ToString(report));
});

void tellThePage(int exitCode)
{
    static bool told = false;
    if (!std::exchange(told, true))
        tellThePageJs(exitCode, Failure::reportedMessage().utf16());
}

} // namespace

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    AccessiblePage::install();
    defineGameWindows();
    // A window is active as soon as it is shown, and the page lets the program suspend only
    // once, for a modal box: no handler waits for a window to appear.
    WindowRegistry::instance().setWaitForExposure(false);
    Program::configure();
    // Qt's loop is not ended: exec() has long returned by then, by unwinding, and ending it
    // would reach into the loop object it left behind. The page is told, and the program
    // rests until the page starts it anew.
    Program::setEnd(tellThePage);
    // Only code run from the page's loop may wait in a modal box (a report at start): the game
    // starts from it.
    QTimer::singleShot(0, [] {
        if (!Program::start())
            tellThePage(1);
        else if (!WindowRegistry::instance().anyOpen())
            tellThePage(0);
    });
    return QApplication::exec();
}
