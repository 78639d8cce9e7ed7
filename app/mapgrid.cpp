// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/mapgrid.h"

#include "speech/mapscene.h"
#include "toolkit/imagecontrol.h"
#include "toolkit/layout.h"
#include "toolkit/twips.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace MapGrid {

namespace {

const ImageControl *sprite(const QWidget *briefing, const QString &name)
{
    return Layout::control<ImageControl>(briefing, name);
}

} // namespace

Spoken::Place cellOf(const ImageControl *sprite)
{
    // The sprite's position counts from its parent's inner corner, so a sprite without a parent
    // cannot be passed here.
    const QRect map = sprite->parentWidget()->rect();
    // Floor rather than truncation keeps a sprite cut by the edge out of cell 1: -100 twips gives
    // cell 0, while 0 and 374 give cell 1.
    const auto cell = [](float twips) { return int(std::floor(twips / GridStep)) + 1; };
    const float left = sprite->Left();
    const float top = sprite->Top();
    Spoken::Place where;
    if (!map.intersects(sprite->geometry())) {
        const float width = float(map.width() * Twips::PerPixel);
        const float height = float(map.height() * Twips::PerPixel);
        // A sprite just outside is one step away: left at -375 passes 0 and gives 1, left at -750
        // passes 375 and gives 2. The axes are worked out separately, so a diagonal position fills
        // both.
        const auto steps = [](float beyond) { return std::floor(double(beyond) / GridStep) + 1; };
        where.kind = Spoken::Place::Off;
        if (left + GridStep <= 0)
            where.stepsRight = steps(-left - GridStep);
        else if (left >= width)
            where.stepsRight = -steps(left - width);
        if (top + GridStep <= 0)
            where.stepsDown = steps(-top - GridStep);
        else if (top >= height)
            where.stepsDown = -steps(top - height);
        return where;
    }
    where.column = cell(left);
    where.row = cell(top);
    // In the top left corner the left edge wins, and row 0 is what tells Spoken::place that the
    // top is cut too.
    if (where.column < 1) {
        where.kind = Spoken::Place::LeftEdge;
        where.row = std::max(where.row, 0);
    } else if (where.row < 1) {
        where.kind = Spoken::Place::TopEdge;
    }
    return where;
}

Spoken::Place unitCell(const QWidget *briefing)
{
    return cellOf(sprite(briefing, u"Image6"_s));
}

QString overview(const QWidget *briefing)
{
    QStringList soldiers;
    for (const QString &name : {u"Image2"_s, u"Image3"_s, u"Image4"_s, u"Image5"_s})
        soldiers << Spoken::place(cellOf(sprite(briefing, name)));
    // The picture is stretched over the map's background: a cell of the map covers this many
    // of the picture's own pixels.
    const ImageControl *picture = sprite(briefing, u"Image1"_s);
    const double mapTwips = double(picture->width()) * Twips::PerPixel;
    // A picture 4500 twips wide showing a scene 600 pixels wide gives 375 * 600 / 4500 = 50 pixels
    // a cell.
    const double cellPixels = double(GridStep) * MapScene::scene().size.width() / mapTwips;
    return Spoken::mapOverview(cellPixels, soldiers, unitCell(briefing));
}

} // namespace MapGrid
