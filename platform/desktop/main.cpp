// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

// The program on a desktop: Linux (X11, or Wayland through XWayland) and Windows.
#include "app/program.h"
#include "platform/gamewindows.h"
#include "toolkit/application.h"

namespace {

// Picks the window system before the application object exists. The game places its windows
// on the screen itself, which native Wayland does not allow: where an X display is reachable
// (XWayland in a Wayland session included), X11 is used unless QT_QPA_PLATFORM says otherwise.
void chooseWindowSystem()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    chooseWindowSystem();
    Application application(argc, argv);
    defineGameWindows();
    return Program::run();
}
