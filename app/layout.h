// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/twips.h"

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

} // namespace Layout
