// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/spoken.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace Spoken {

QString briefingWindow()
{
    return u"브리핑"_s;
}

QString portraitWindow()
{
    return u"초상화"_s;
}

QString portraitOf(const QString &speaker)
{
    // An empty speaker would leave a dangling possessive, so a general phrase stands in for the
    // name.
    return speaker.isEmpty() ? u"말하는 사람의 초상화"_s : speaker + u"의 초상화"_s;
}

QString panelWindow()
{
    return u"명령 창"_s;
}

QString nextLine()
{
    return u"다음 대사"_s;
}

QString openPanel()
{
    return u"명령 창 열기"_s;
}

QString openPanelBeforeTheEnd()
{
    return u"브리핑이 끝나기 전에는 아무 일도 하지 않습니다"_s;
}

QString dialogue()
{
    return u"대사"_s;
}

QString map()
{
    return u"지도"_s;
}

QString mapPicture()
{
    return u"이벨라 지도"_s;
}

QString soldier(int number)
{
    return u"이벨라 병사 %1"_s.arg(number);
}

QString unit()
{
    return u"베사린 부대"_s;
}

QString briefingStarts(const QString &missionTitle)
{
    return missionTitle + u". 초상화 창은 Enter 키로 닫습니다."_s;
}

QString place(const Place &where)
{
    // The three kinds on the map return from the switch; Off leaves it and is put together below
    // from its steps.
    switch (where.kind) {
    case Place::Cell:
        return u"왼쪽에서 %1번째, 위에서 %2번째 칸"_s.arg(where.column).arg(where.row);
    case Place::LeftEdge:
        // Row 0 means that the top edge cuts the sprite as well, so the corner is named instead of
        // a row.
        return where.row > 0 ? u"지도 왼쪽 끝, 위에서 %1번째 칸"_s.arg(where.row) : u"지도 왼쪽 위 끝"_s;
    case Place::TopEdge:
        return u"지도 위쪽 끝, 왼쪽에서 %1번째 칸"_s.arg(where.column);
    case Place::Off:
        break;
    }
    // The sign is dropped because the words give the direction. Format 'f' with no decimals writes
    // large counts in full, without an exponent.
    const auto steps = [](double count) { return QString::number(std::abs(count), 'f', 0); };
    // The words tell where the sprite lies, opposite to the way back: stepsRight 2 and stepsDown
    // -1 read as two cells to the left and one down. An axis at 0 adds nothing.
    QStringList away;
    if (where.stepsRight > 0)
        away << u"왼쪽으로 %1칸"_s.arg(steps(where.stepsRight));
    else if (where.stepsRight < 0)
        away << u"오른쪽으로 %1칸"_s.arg(steps(where.stepsRight));
    if (where.stepsDown > 0)
        away << u"위로 %1칸"_s.arg(steps(where.stepsDown));
    else if (where.stepsDown < 0)
        away << u"아래로 %1칸"_s.arg(steps(where.stepsDown));
    away.prepend(u"지도 밖"_s);
    return away.join(u", "_s);
}

QString unitAt(const Place &where)
{
    return unit() + u": "_s + place(where);
}

// The scene as the map picture draws it, in the cells of the map's twelve columns and ten rows.
QString mapOverview(const QStringList &soldiersAt, const Place &unitPlace)
{
    // These cells are fixed text, not worked out from the picture or the grid, so a change to
    // either has to be carried over here by hand.
    QStringList parts {
        u"지도는 가로 12칸, 세로 10칸입니다"_s,
        u"불타는 이벨라 도성: 왼쪽에서 1번째부터 5번째, 위에서 1번째부터 4번째 칸. 부서진 성문은 왼쪽에서 3번째와 "
        u"4번째, 위에서 4번째 칸"_s,
        u"적 진영: 왼쪽에서 6번째부터 8번째, 위에서 1번째부터 4번째 칸"_s,
        u"강: 왼쪽에서 8번째부터 10번째 칸을 따라 위에서 아래로 흐릅니다"_s,
        u"길: 성문에서 남쪽으로, 왼쪽에서 3번째부터 6번째 칸을 지나 산 사이의 관문에 닿습니다"_s,
        u"산: 맨 아래 두 줄. 관문은 왼쪽에서 6번째, 위에서 10번째 칸"_s,
    };
    // Soldiers are numbered from 1 by their order in the list, so the caller's order decides which
    // one is called soldier 1.
    for (int i = 0; i < soldiersAt.size(); ++i)
        parts << soldier(i + 1) + u": "_s + soldiersAt.at(i);
    parts << unitAt(unitPlace);
    return parts.join(u". "_s);
}

QString moveUp()
{
    return u"위로 이동"_s;
}

QString moveLeft()
{
    return u"왼쪽으로 이동"_s;
}

QString moveRight()
{
    return u"오른쪽으로 이동"_s;
}

QString moveDown()
{
    return u"아래로 이동"_s;
}

QString attackDoesNothing()
{
    return u"아직 아무 일도 하지 않습니다"_s;
}

QString movesLeftFigure(const QString &figure)
{
    return u"남은 이동 횟수: "_s + figure;
}

QString figure(const QString &caption, const QString &value)
{
    return caption + u' ' + value;
}

QString turnIsOver()
{
    return u"이번 턴은 끝났습니다"_s;
}

QString panelOpens(const QString &unitName, const QString &attack, const QString &health, int movesLeft,
                   const QString &unitPlace)
{
    // The panel opens with the same sentence that status() gives, and the key hints follow, so a
    // change of wording there shows up here too.
    return status(unitName, attack, health, movesLeft, unitPlace) +
           u". S 키: 부대 상태, M 키: 지도 설명"_s;
}

QString status(const QString &unitName, const QString &attack, const QString &health, int movesLeft,
               const QString &unitPlace)
{
    // The three texts go in together, so a percent sign in one is not taken as a marker for
    // another of them. The later calls fill the lowest marker left, first %4, then %5, so their
    // order matters.
    return u"%1. 공격 %2, 채력 %3, 남은 이동 횟수 %4, %5"_s.arg(unitName, attack, health).arg(movesLeft).arg(unitPlace);
}

QString mapClosed()
{
    return u"브리핑 창이 닫혀 있어 지도를 알 수 없습니다"_s;
}

QString moved(int movesLeft, const QString &unitPlace)
{
    // The number goes in before the place, since arg() fills the lowest marker first.
    return u"남은 이동 횟수 %1, %2"_s.arg(movesLeft).arg(unitPlace);
}

QString noMovesLeft()
{
    return u"남은 이동 횟수가 없어 움직이지 않습니다"_s;
}

QString waiting()
{
    return u"대기 중이라 움직이지 않습니다"_s;
}

} // namespace Spoken
