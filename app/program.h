// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Start-up and the run of the whole program, for main() and for tests that run it in-process.
namespace Program {

inline const QString Name = QStringLiteral("qelvo");
// The build's version, as "1.0.0.0".
QString version();

// Picks the window system before the application object exists. The game places its windows
// on the screen itself, which native Wayland does not allow: where an X display is reachable
// (XWayland in a Wayland session included), X11 is used unless QT_QPA_PLATFORM says otherwise.
void choosePlatform();

// The settings fixed when the program is built: name, version, icon and language.
void configure();

// Opens the start-up window. False when a failure was reported meanwhile.
bool start();

// Ends the event loop with the exit code, if it runs. Before the loop runs (a failure at
// start-up) there is nothing to end: run() returns by itself.
void quit(int exitCode);

// Configures, starts and runs the event loop until the last window has closed or a failure
// has been reported. Returns the exit code: 0, or 1 after a failure.
int run();

} // namespace Program
