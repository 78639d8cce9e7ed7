// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

// What a screen reader in the browser is told of the game. Qt draws into a canvas and tells
// the page nothing; here the program's accessible interfaces, the same a desktop's screen reader
// reads, are shown to the page: the window in front and its focused control as elements of the
// page's own (which take the page's focus in the canvas's place), and every announcement as a
// new entry of the page's log.
namespace AccessiblePage {

// Once, after the application object is made and before the first window.
void install();

} // namespace AccessiblePage
