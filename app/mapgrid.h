// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "speech/spoken.h"

#include <QString>

class ImageControl;
class QWidget;

// One cell of the briefing window's map, in twips: the size of a sprite, and the step of a move.
inline constexpr float GridStep = 375.0f;

// The map's grid, as the windows that show and move the sprites on it speak of them. The map is
// the briefing window's; the other windows find its sprites by their names.
namespace MapGrid {

// The cell of a sprite, from its top left corner, in its map's inner area; on the left or top
// edge where the map cuts it there, or off the map and how many steps back.
Spoken::Place cellOf(const ImageControl *sprite);

// Where the commanded unit (Image6) stands on a briefing window's map.
Spoken::Place unitCell(const QWidget *briefing);

// The scene of a briefing window's map, where its four soldiers (Image2 to Image5) and the
// unit stand, as a screen reader says them.
QString overview(const QWidget *briefing);

} // namespace MapGrid
