// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <functional>

// Start-up and the end of the program, for the entry points and for tests that run it
// in-process. The entry point has defined the windows with the registry first.
namespace Program {

inline const QString Name = QStringLiteral("qelvo");
// The build's version, as "1.0.0.0".
QString version();

// The settings fixed when the program is built: name, version, icon and language.
void configure();

// Opens the start-up window. False when a failure was reported meanwhile.
bool start();

// What happens when the run ends, with its exit code: 0 once the last window has closed, 1
// after a failure's report. run() ends its event loop; an entry point that runs the loop its
// own way says what to do instead.
void setEnd(std::function<void(int exitCode)> end);

// Configures, starts and runs the event loop until the last window has closed or a failure
// has been reported. Returns the exit code: 0, or 1 after a failure.
int run();

} // namespace Program
