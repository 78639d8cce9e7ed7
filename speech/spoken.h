// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

// Everything the game says to a screen reader that is not already on screen: the names of its
// windows and controls, what they do, and what is announced as the game goes on. The words
// stand in one table (spoken.cpp), so that they speak with one voice and a word is changed in
// one place; the windows look them up by what they say.
namespace Spoken {

enum class Phrase {
    // The windows. The briefing window's name is short: it is said each time the user comes
    // back to it. Whose portrait it is, is said by the line itself.
    BriefingWindow,
    PortraitWindow,
    PanelWindow,
    PortraitOf, // %1 the speaker
    PortraitOfNobody,
    // The briefing window.
    NextLine,
    OpenPanel,
    OpenPanelBeforeTheEnd,
    Dialogue,
    Map,
    MapPicture,
    Soldier, // %1 its number
    Unit,
    // Said once, with the first line: what the mission is (%1), and how the portrait window closes.
    BriefingStarts,
    // The command panel.
    MoveUp,
    MoveLeft,
    MoveRight,
    MoveDown,
    AttackDoesNothing,
    MovesLeftFigure, // %1 the figure
    Figure,          // %1 its caption, %2 the figure
    TurnIsOver,
    // Announced in the panel: the unit's state (%1 name, %2 attack, %3 health, %4 moves left,
    // %5 place), with the keys that tell more when the panel opens (%1 the state).
    Status,
    PanelKeys,
    MapClosed,
    Moved, // %1 moves left, %2 the unit's place
    NoMovesLeft,
    Waiting,
    // Places on the map, in cells counted from its top left corner as a player counts them, from 1.
    Cell,           // %1 column, %2 row
    LeftEdge,       // %1 row
    TopLeftCorner,
    TopEdge,        // %1 column
    OffMap,
    StepsLeft,      // %1 steps
    StepsRight,
    StepsUp,
    StepsDown,
    Named,          // %1 who or what, %2 where
    // Spans of cells, as the map's scene says them.
    Columns,        // %1 first, %2 last
    TwoColumns,
    OneColumn,      // %1
    Rows,
    TwoRows,
    OneRow,
    BottomRows,     // %1 how many, in words
    Sentences,      // the separator of the parts of a longer announcement
    Count
};

// The phrase, with %1, %2, ... filled in by the arguments in turn.
QString say(Phrase phrase, const QStringList &arguments = {});

// Where something stands on the map: in a cell; on the left or top edge where the map cuts it
// there; or off it.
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
// The unit's place, with its name.
QString unitAt(const Place &where);

// The scene the map picture shows, in cells of cellPixels of its own pixels, then where the
// soldiers and the unit stand.
QString mapOverview(double cellPixels, const QStringList &soldiersAt, const Place &unit);

} // namespace Spoken
