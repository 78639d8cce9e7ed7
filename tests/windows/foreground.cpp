// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT
//
// Prints the title of the window that Windows has in the foreground: the active window, the
// one that gets the keyboard. Under Wine the X window manager is not told of every activation,
// so the X focus alone cannot say which window Windows made active.
#include <windows.h>

#include <cstdio>
#include <iterator>

int main()
{
    const HWND window = GetForegroundWindow();
    if (!window)
        return 1;
    wchar_t title[256];
    const int length = GetWindowTextW(window, title, int(std::size(title)));
    char text[1024];
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, title, length, text, int(sizeof text), nullptr, nullptr);
    std::fwrite(text, 1, std::size_t(bytes), stdout);
    std::fputc('\n', stdout);
    return 0;
}
