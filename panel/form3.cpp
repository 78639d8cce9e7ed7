// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "panel/form3.h"

#include "app/mapgrid.h"
#include "speech/accessibility.h"
#include "speech/spoken.h"
#include "toolkit/failure.h"
#include "toolkit/handlers.h"
#include "toolkit/imagecontrol.h"
#include "toolkit/layout.h"
#include "toolkit/messagebox.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

Form3::Form3()
{
    Layout::placeWindow(this, u"Form3"_s, u"Form3"_s, 6945, 4995, 3600, 2160);

    // Created bottom first: where controls overlap, the later one lies above.
    Label1 = Layout::addControl<QLabel>(this, u"Label1"_s, 360, 120, 1215, 255);
    Label2 = Layout::addControl<QLabel>(this, u"Label2"_s, 720, 960, 375, 255);
    Label2->setAlignment(Qt::AlignCenter);
    Command1 = Layout::addControl<QPushButton>(this, u"Command1"_s, 600, 480, 495, 375, u"△"_s);
    Command2 = Layout::addControl<QPushButton>(this, u"Command2"_s, 120, 840, 495, 375, u"◁"_s);
    Command3 = Layout::addControl<QPushButton>(this, u"Command3"_s, 1080, 840, 495, 375, u"▷"_s);
    Command4 = Layout::addControl<QPushButton>(this, u"Command4"_s, 600, 1200, 495, 375, u"▽"_s);
    Command5 = Layout::addControl<QPushButton>(this, u"Command5"_s, 960, 1680, 615, 375, u"공격"_s);
    Command6 = Layout::addControl<QPushButton>(this, u"Command6"_s, 360, 1680, 615, 375, u"대기"_s);

    Frame1 = Layout::addControl<QGroupBox>(this, u"Frame1"_s, 1800, 120, 1695, 1935);
    Label3 = Layout::addControl<QLabel>(Frame1, u"Label3"_s, 840, 480, 735, 255);
    Label4 = Layout::addControl<QLabel>(Frame1, u"Label4"_s, 840, 1320, 735, 255);
    Label5 = Layout::addControl<QLabel>(Frame1, u"Label5"_s, 120, 480, 615, 255, u"공격:"_s);
    Label6 = Layout::addControl<QLabel>(Frame1, u"Label6"_s, 120, 1320, 615, 255, u"채력:"_s);


    Handlers::connectClick(Command1, this, &Form3::Command1_Click);
    Handlers::connectClick(Command2, this, &Form3::Command2_Click);
    Handlers::connectClick(Command3, this, &Form3::Command3_Click);
    Handlers::connectClick(Command4, this, &Form3::Command4_Click);
    Handlers::connectClick(Command6, this, &Form3::Command6_Click);
    // "공격" has no handler: an attack does nothing.

    describeForScreenReaders();

    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command5);
    setTabOrder(Command5, Command6);
    Command1->setFocus();
}

// The symbols and bare numbers of the layout, said with their meaning; when the panel opens, and
// on the keys S and M, the unit's state and the map; after each press of a direction button,
// what came of it.
void Form3::describeForScreenReaders()
{
    using Accessibility::describe;
    using Spoken::say;
    using enum Spoken::Phrase;
    describe(this, {QAccessible::Window, [] { return say(PanelWindow); },
                    [this] { return PanelMode == 2 ? say(TurnIsOver) : QString(); }, {}});
    Command1->setAccessibleName(say(MoveUp));
    Command2->setAccessibleName(say(MoveLeft));
    Command3->setAccessibleName(say(MoveRight));
    Command4->setAccessibleName(say(MoveDown));
    Command5->setAccessibleDescription(say(AttackDoesNothing));
    describe(Label2, {QAccessible::StaticText, [this] { return say(MovesLeftFigure, {Label2->text()}); }, {}, {}});
    describe(Label3, {QAccessible::StaticText, [this] { return say(Figure, {Label5->text(), Label3->text()}); }, {},
                      {Label5}});
    describe(Label4, {QAccessible::StaticText, [this] { return say(Figure, {Label6->text(), Label4->text()}); }, {},
                      {Label6}});
    for (QLabel *caption : {Label5, Label6})
        describe(caption, {QAccessible::StaticText, [caption] { return caption->text(); }, {}, {}, true});

    for (QPushButton *arrow : {Command1, Command2, Command3, Command4}) {
        // Before the handler, what the moves left were; after it, what came of the press.
        connect(arrow, &QPushButton::pressed, this, [this] { movesBeforePress = MovesLeft; });
        connect(arrow, &QPushButton::clicked, this, [this] {
            if (PanelMode != 1)
                Accessibility::announce(this, say(Waiting));
            else if (MovesLeft < movesBeforePress)
                Accessibility::announce(this, say(Moved, {QString::number(MovesLeft), unitPlace(true)}));
            else
                Accessibility::announce(this, say(NoMovesLeft));
            Accessibility::nameChanged(Label2);
        });
    }
    // After the handler: a confirmed wait ends the turn. The panel, which comes back to the front
    // as the box closes, says so as its description then, and whenever it is reached again.
    connect(Command6, &QPushButton::clicked, this, [this] {
        if (WaitAnswer == MessageBox::Yes)
            Accessibility::descriptionChanged(this);
    });
}

// Once a turn, when the panel first comes to the front: after the focus has gone to its first
// button, so that the reader says where the focus is first and then the unit's state.
bool Form3::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !stateAnnounced) {
        stateAnnounced = true;
        QMetaObject::invokeMethod(this, [this] { Accessibility::announce(this, stateSpoken(true)); },
                                  Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

// S says the unit's state, M the map; no other key does anything in the panel.
void Form3::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    if (held == Qt::NoModifier && event->key() == Qt::Key_S)
        Accessibility::announce(this, stateSpoken(false));
    else if (held == Qt::NoModifier && event->key() == Qt::Key_M)
        Accessibility::announce(this, mapSpoken());
    else
        QWidget::keyPressEvent(event);
}

QString Form3::stateSpoken(bool opening) const
{
    using Spoken::say;
    const QString state = say(Spoken::Phrase::Status, {Label1->text(), Label3->text(), Label4->text(),
                                                      QString::number(MovesLeft), unitPlace(false)});
    return opening ? say(Spoken::Phrase::PanelKeys, {state}) : state;
}

QString Form3::mapSpoken() const
{
    const QWidget *map = WindowRegistry::instance().window(WindowKind::Form1);
    return map ? MapGrid::overview(map) : Spoken::say(Spoken::Phrase::MapClosed);
}

// Where the unit stands, from the map, which a move has just reached; with the unit's name or
// as a place alone.
QString Form3::unitPlace(bool named) const
{
    const QWidget *map = WindowRegistry::instance().window(WindowKind::Form1);
    if (!map)
        return Spoken::say(Spoken::Phrase::MapClosed);
    const Spoken::Place where = MapGrid::unitCell(map);
    return named ? Spoken::unitAt(where) : Spoken::place(where);
}

void Form3::Form_Load()
{
    UnitAttack = 100;
    UnitHealth = 400;
    MovesLeft = 100;
    PanelMode = 1;
    Label1->setText(u"베사린"_s);
    Frame1->setTitle(u"베사린"_s);
    Label2->setText(QString::number(MovesLeft));
    Label3->setText(QString::number(UnitAttack));
    Label4->setText(QString::number(UnitHealth));
}

void Form3::Command1_Click()
{
    moveUnit(Axis::Top, -GridStep);
}

void Form3::Command2_Click()
{
    moveUnit(Axis::Left, -GridStep);
}

void Form3::Command3_Click()
{
    moveUnit(Axis::Left, GridStep);
}

void Form3::Command4_Click()
{
    moveUnit(Axis::Top, GridStep);
}

// The unit's sprite lies on the briefing window's map. Every touch of it reaches that window
// anew, so a closed briefing window is created again, and restarted, by the first one.
void Form3::moveUnit(Axis axis, float step)
{
    if (PanelMode != 1)
        return;
    Label3->setText(QString::number(UnitAttack));
    Label4->setText(QString::number(UnitHealth));

    WindowRegistry &registry = WindowRegistry::instance();
    const auto sprite = [&] { return Layout::control<ImageControl>(registry.reach(WindowKind::Form1), u"Image6"_s); };
    const auto coordinate = [&] {
        ImageControl *unit = sprite();
        return axis == Axis::Left ? unit->Left() : unit->Top();
    };
    const auto setCoordinate = [&](float twips) {
        ImageControl *unit = sprite();
        axis == Axis::Left ? unit->setLeft(twips) : unit->setTop(twips);
    };

    if (MovesLeft <= 0) {
        setCoordinate(coordinate());
        return;
    }
    const float moved = coordinate() + step;
    if (!std::isfinite(moved))
        throw RuntimeFailure(u"유닛의 위치가 표현할 수 있는 범위를 넘었습니다."_s);
    setCoordinate(moved);
    MovesLeft = qint16(MovesLeft - 1);
    Label2->setText(QString::number(MovesLeft));
}

void Form3::Command6_Click()
{
    WaitAnswer = MessageBox::askYesNo(this, u"대기 하시겠습니까?"_s, u"대기"_s);
    if (WaitAnswer == MessageBox::Yes) {
        MovesLeft = 0;
        PanelMode = 2;
    }
}
