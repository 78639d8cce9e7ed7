// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "toolkit/imagecontrol.h"

#include "toolkit/twips.h"

#include <QPainter>

// Holds the control's position in twips and derives the widget's pixel position from it in
// place(), never the other way, so rounding to pixels does not build up over repeated moves. The
// size is converted once, here.
ImageControl::ImageControl(const QString &name, int left, int top, int width, int height,
                           QWidget *container)
    : QWidget(container), leftTwips(float(left)), topTwips(float(top))
{
    setObjectName(name);
    resize(Twips::toPixels(width), Twips::toPixels(height));
    place();
}

void ImageControl::setPicture(const QImage &picture)
{
    shown = picture;
    update();
}

void ImageControl::setLeft(float twips)
{
    // Compared in twips, so even a move too small to change the pixel position emits moved(). The
    // new value is stored and placed first, for slots that read it.
    const bool moving = twips != leftTwips;
    leftTwips = twips;
    place();
    if (moving)
        Q_EMIT moved();
}

void ImageControl::setTop(float twips)
{
    const bool moving = twips != topTwips;
    topTwips = twips;
    place();
    if (moving)
        Q_EMIT moved();
}

void ImageControl::place()
{
    move(Twips::toPixels(leftTwips), Twips::toPixels(topTwips));
}

void ImageControl::paintEvent(QPaintEvent *)
{
    if (shown.isNull())
        return;
    // No smoothing: pixel art scaled up by a whole factor stays crisp.
    QPainter painter(this);
    painter.drawImage(rect(), shown);
}
