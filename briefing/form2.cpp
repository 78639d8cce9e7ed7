// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "briefing/form2.h"

#include "briefing/form1.h"
#include "speech/accessibility.h"
#include "speech/spoken.h"
#include "toolkit/failure.h"
#include "toolkit/imagecontrol.h"
#include "toolkit/keycodes.h"
#include "toolkit/layout.h"

#include <QKeyEvent>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

Form2::Form2()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    Layout::placeWindow(this, u"Form2"_s, u"Form2"_s, 4305, 2445, 1695, 1755);

    // Neither control takes the focus, so the window itself gets the key presses.
    Label1 = Layout::addControl<QLabel>(this, u"Label1"_s, 360, 1320, 1215, 255);
    Image1 = new ImageControl(u"Image1"_s, 240, 0, 1215, 1215, this);

    // The line the window comes to the front with: a screen reader says it as the window's
    // description then, and again when asked where the user is (the window has the focus).
    Accessibility::describe(this, {QAccessible::Window, [] { return Spoken::say(Spoken::Phrase::PortraitWindow); }, [] {
                                       const Form1 *briefing = WindowRegistry::instance().window<Form1>();
                                       return briefing ? briefing->currentLine() : QString();
                                   },
                                   {}});
    Accessibility::describe(Image1, {QAccessible::Graphic, [this] {
        const QString speaker = Label1->text();
        return speaker.isEmpty() ? Spoken::say(Spoken::Phrase::PortraitOfNobody)
                                 : Spoken::say(Spoken::Phrase::PortraitOf, {speaker});
    }, {}, {}});
}

void Form2::Form_KeyDown(qint16 KeyCode, qint16 Shift)
{
    Q_UNUSED(Shift);
    if (KeyCode == KeyCodes::Return)
        WindowRegistry::instance().close(this);
}

void Form2::keyPressEvent(QKeyEvent *event)
{
    Failure::guard([&] { Form_KeyDown(KeyCodes::keyCode(*event), KeyCodes::shiftMask(*event)); });
}
