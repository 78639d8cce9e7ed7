// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/failure.h"

#include <QAbstractButton>

namespace Handlers {

// Connects handler to the clicks of button. A failure in it ends in the error report instead
// of unwinding into Qt.
template <class Window>
void connectClick(QAbstractButton *button, Window *window, void (Window::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, window,
                     [window, handler] { Failure::guard([&] { (window->*handler)(); }); });
}

} // namespace Handlers
