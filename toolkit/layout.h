// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/failure.h"
#include "toolkit/twips.h"

#include <QString>
#include <QWidget>

#include <utility>

// Builds windows from their layout tables, which are in twips.
namespace Layout {

// Places a top-level window: its client area's top left corner on the screen, and its size.
inline void placeWindow(QWidget *window, const QString &name, const QString &title, int left, int top,
                        int width, int height)
{
    window->setObjectName(name);
    window->setWindowTitle(title);
    window->setGeometry(Twips::toPixels(left, top, width, height));
}

// Creates a control in its container at its place, under its layout name.
template <class Control, class... Args>
Control *addControl(QWidget *container, const QString &name, int left, int top, int width, int height,
                    Args &&...args)
{
    auto *control = new Control(std::forward<Args>(args)..., container);
    control->setObjectName(name);
    control->setGeometry(Twips::toPixels(left, top, width, height));
    return control;
}

// A control of a window, found by its layout name, as one window reaches another's controls.
// Every window has the controls of its layout: one that is missing is a failure.
template <class Control>
Control *control(const QWidget *window, const QString &name)
{
    Control *found = window ? window->findChild<Control *>(name) : nullptr;
    if (!found)
        throw RuntimeFailure(QStringLiteral("창에 %1 컨트롤이 없습니다.").arg(name));
    return found;
}

} // namespace Layout
