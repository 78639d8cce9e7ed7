// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "speech/spoken.h"

#include "speech/mapscene.h"

#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace Spoken {

namespace {

// Holds the Korean words for each Phrase and puts the longer announcements together from them.
// say() fills one phrase's markers, and the other functions build on it: place() words a position,
// unitAt() sets the unit's name before it, and mapOverview() turns the pixel boxes of MapScene
// into cells and joins the scene's sentences with the soldiers' and the unit's places. say() finds
// a row by the phrase's number, so the table must keep the order of the enumeration, which is
// checked at compile time.
struct Words
{
    Phrase phrase;
    const char16_t *text;
};

using enum Phrase;

// A new phrase needs its row at the same position as in the enumeration. An extra row does not
// compile; a missing one leaves a zeroed row at the end, whose phrase no longer matches its index,
// so inOrder() fails.
constexpr std::array<Words, std::size_t(Count)> table {{
    {BriefingWindow, u"브리핑"},
    {PortraitWindow, u"초상화"},
    {PanelWindow, u"명령 창"},
    {PortraitOf, u"%1의 초상화"},
    {PortraitOfNobody, u"말하는 사람의 초상화"},
    {NextLine, u"다음 대사"},
    {OpenPanel, u"명령 창 열기"},
    {OpenPanelBeforeTheEnd, u"브리핑이 끝나기 전에는 아무 일도 하지 않습니다"},
    {Dialogue, u"대사"},
    {Map, u"지도"},
    {MapPicture, u"이벨라 지도"},
    {Soldier, u"이벨라 병사 %1"},
    {Unit, u"베사린 부대"},
    {BriefingStarts, u"%1. 초상화 창은 Enter 키로 닫습니다."},
    {MoveUp, u"위로 이동"},
    {MoveLeft, u"왼쪽으로 이동"},
    {MoveRight, u"오른쪽으로 이동"},
    {MoveDown, u"아래로 이동"},
    {AttackDoesNothing, u"아직 아무 일도 하지 않습니다"},
    {MovesLeftFigure, u"남은 이동 횟수: %1"},
    {Figure, u"%1 %2"},
    {TurnIsOver, u"이번 턴은 끝났습니다"},
    {Status, u"%1. 공격 %2, 채력 %3, 남은 이동 횟수 %4, %5"},
    {PanelKeys, u"%1. S 키: 부대 상태, M 키: 지도 설명"},
    {MapClosed, u"브리핑 창이 닫혀 있어 지도를 알 수 없습니다"},
    {Moved, u"남은 이동 횟수 %1, %2"},
    {NoMovesLeft, u"남은 이동 횟수가 없어 움직이지 않습니다"},
    {Waiting, u"대기 중이라 움직이지 않습니다"},
    {Cell, u"왼쪽에서 %1번째, 위에서 %2번째 칸"},
    {LeftEdge, u"지도 왼쪽 끝, 위에서 %1번째 칸"},
    {TopLeftCorner, u"지도 왼쪽 위 끝"},
    {TopEdge, u"지도 위쪽 끝, 왼쪽에서 %1번째 칸"},
    {OffMap, u"지도 밖"},
    {StepsLeft, u"왼쪽으로 %1칸"},
    {StepsRight, u"오른쪽으로 %1칸"},
    {StepsUp, u"위로 %1칸"},
    {StepsDown, u"아래로 %1칸"},
    {Named, u"%1: %2"},
    {Columns, u"왼쪽에서 %1번째부터 %2번째"},
    {TwoColumns, u"왼쪽에서 %1번째와 %2번째"},
    {OneColumn, u"왼쪽에서 %1번째"},
    {Rows, u"위에서 %1번째부터 %2번째"},
    {TwoRows, u"위에서 %1번째와 %2번째"},
    {OneRow, u"위에서 %1번째"},
    {BottomRows, u"%1 줄"},
    {Sentences, u". "},
}};

constexpr bool inOrder()
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].phrase != Phrase(i))
            return false;
    }
    return true;
}
static_assert(inOrder(), "every phrase has its words, in the order of the enumeration");

// How many rows, as a count is said before a counter ("두 줄").
QString countWord(int count)
{
    static const QStringList words {u"한"_s, u"두"_s, u"세"_s, u"네"_s, u"다섯"_s, u"여섯"_s};
    // Counts outside one to six are said in digits: 2 gives "두", 7 gives "7".
    return count >= 1 && count <= words.size() ? words.at(count - 1) : QString::number(count);
}

QString span(int first, int last, Phrase many, Phrase two, Phrase one)
{
    // 3 to 3 uses the phrase for one, 3 to 4 the one for two, and 3 to 6 the one for many.
    if (first == last)
        return say(one, {QString::number(first)});
    return say(last == first + 1 ? two : many, {QString::number(first), QString::number(last)});
}

} // namespace

QString say(Phrase phrase, const QStringList &arguments)
{
    // In one pass, so that an argument that itself holds a %2 is said as it is.
    const QStringView words(table[std::size_t(phrase)].text);
    QString text;
    for (qsizetype i = 0; i < words.size(); ++i) {
        // Only one digit is read, so %9 is the highest marker. A % before anything else, or with a
        // number that has no argument, is copied as plain text.
        const qsizetype number = i + 1 < words.size() ? words[i + 1].digitValue() : -1;
        if (words[i] == u'%' && number >= 1 && number <= arguments.size()) {
            text += arguments.at(number - 1);
            ++i;
        } else {
            text += words[i];
        }
    }
    return text;
}

QString place(const Place &where)
{
    switch (where.kind) {
    case Place::Cell:
        return say(Cell, {QString::number(where.column), QString::number(where.row)});
    case Place::LeftEdge:
        return where.row > 0 ? say(LeftEdge, {QString::number(where.row)}) : say(TopLeftCorner);
    case Place::TopEdge:
        return say(TopEdge, {QString::number(where.column)});
    case Place::Off:
        break;
    }
    // Fixed notation without decimals keeps a very large count free of an exponent. The sign is
    // dropped because the phrase names the direction.
    const auto steps = [](double count) { return QString::number(std::abs(count), 'f', 0); };
    QStringList away {say(OffMap)};
    if (where.stepsRight > 0)
        away << say(StepsLeft, {steps(where.stepsRight)});
    else if (where.stepsRight < 0)
        away << say(StepsRight, {steps(where.stepsRight)});
    if (where.stepsDown > 0)
        away << say(StepsUp, {steps(where.stepsDown)});
    else if (where.stepsDown < 0)
        away << say(StepsDown, {steps(where.stepsDown)});
    return away.join(u", "_s);
}

QString unitAt(const Place &where)
{
    return say(Named, {say(Unit), place(where)});
}

QString mapOverview(double cellPixels, const QStringList &soldiersAt, const Place &unit)
{
    const MapScene &scene = MapScene::scene();
    // Rounds up so that a cell the picture covers in part still counts: 100 pixels in cells of 32
    // make 4. cellPixels must be above zero.
    const auto cells = [cellPixels](int pixels) { return int(std::ceil(pixels / cellPixels)); };
    const int width = cells(scene.size.width());
    const int height = cells(scene.size.height());
    // Cells count from 1: with 32 pixels to a cell, pixel 63 is in cell 2 and pixel 64 in cell 3.
    // The clamp puts a box that reaches outside the picture into the nearest edge cell. It needs
    // last to be at least 1, which holds because a scene with features has passed parse()'s size
    // check.
    const auto cell = [&](int pixel, int last) { return std::clamp(int(std::floor(pixel / cellPixels)) + 1, 1, last); };

    QStringList parts {scene.sayWith(scene.said, {{u"width"_s, QString::number(width)}, {u"height"_s, QString::number(height)}})};
    for (const MapScene::Feature &feature : scene.features) {
        const QRect &box = feature.box;
        const int firstRow = cell(box.top(), height);
        const int lastRow = cell(box.bottom(), height);
        // Every feature is offered all three values and its words pick what they need. bottomRows
        // counts from the feature's first row down to the map's last: with 10 rows and a first row
        // of 9 it is 2.
        parts << scene.sayWith(feature.said, {
            {u"columns"_s, span(cell(box.left(), width), cell(box.right(), width), Columns, TwoColumns, OneColumn)},
            {u"rows"_s, span(firstRow, lastRow, Rows, TwoRows, OneRow)},
            {u"bottomRows"_s, say(BottomRows, {countWord(height - firstRow + 1)})},
        });
    }
    // The strings are places already put into words; a soldier's number is its position in the
    // list, from 1.
    for (int i = 0; i < soldiersAt.size(); ++i)
        parts << say(Named, {say(Soldier, {QString::number(i + 1)}), soldiersAt.at(i)});
    parts << unitAt(unit);
    return parts.join(say(Sentences));
}

} // namespace Spoken
