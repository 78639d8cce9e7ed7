// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

// Everything the game says to a screen reader that is not already on screen: the names of its
// windows and controls, what they do, and what is announced as the game goes on. Kept together
// so that they speak with one voice, and so that a word is changed in one place.
namespace Spoken {

// The windows. The briefing window's name is short: it is said each time the user comes back
// to it. Whose portrait it is, is said by the line itself.
QString briefingWindow();
QString portraitWindow();
QString portraitOf(const QString &speaker);
QString panelWindow();

// The briefing window.
QString nextLine();
QString openPanel();
QString openPanelBeforeTheEnd();
QString dialogue();
QString map();
QString mapPicture();
QString soldier(int number);
QString unit();

// Said once, after the first line: what the mission is, and how the portrait window closes.
QString briefingStarts(const QString &missionTitle);

// Where something stands on the map, in cells counted from its top left corner as a player
// counts them, from 1; or off it. A sprite cut by the left or top edge stands on that edge.
struct Place
{
    enum Kind { Cell, LeftEdge, TopEdge, Off } kind = Cell;
    int column = 0;
    int row = 0;
    // Off the map: how many steps back to it on each axis, negative to the left or up; whole
    // numbers, in a double since a unit can go further than an int counts.
    double stepsRight = 0;
    double stepsDown = 0;
};
QString place(const Place &where);
QString unitAt(const Place &where);
// The scene the map shows, and where the other units stand.
QString mapOverview(const QStringList &soldiersAt, const Place &unit);

// The command panel.
QString moveUp();
QString moveLeft();
QString moveRight();
QString moveDown();
QString attackDoesNothing();
QString movesLeftFigure(const QString &figure);
QString figure(const QString &caption, const QString &value);
QString turnIsOver();

// Announced in the panel: when it opens, on the keys that tell the state and the map, and what
// each command did. The unit's place is said without the unit's name, a move's with it.
QString panelOpens(const QString &unitName, const QString &attack, const QString &health, int movesLeft,
                   const QString &unitPlace);
QString status(const QString &unitName, const QString &attack, const QString &health, int movesLeft,
               const QString &unitPlace);
// Where the map would be while the briefing window is closed.
QString mapClosed();
QString moved(int movesLeft, const QString &unitPlace);
QString noMovesLeft();
QString waiting();

} // namespace Spoken
