// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/windowregistry.h"

#include <QWidget>

class ImageControl;
class QLabel;

// The portrait window: the picture and name of whoever speaks in the briefing. The briefing
// fills it in; on its own it only closes on Enter.
class Form2 : public QWidget
{
    Q_OBJECT

public:
    static constexpr WindowKind Kind = WindowKind::Form2;

    Form2();

    ImageControl *Image1;
    QLabel *Label1;

    void Form_KeyDown(qint16 KeyCode, qint16 Shift);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
