// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/program.h"
#include "app/windowregistry.h"
#include "briefing/dialoguescript.h"
#include "briefing/form1.h"
#include "briefing/form2.h"
#include "panel/form3.h"
#include "speech/accessibility.h"
#include "speech/mapscene.h"
#include "speech/spoken.h"
#include "support/gamefixture.h"
#include "support/testmain.h"
#include "toolkit/imagecontrol.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(widget);
    return interface ? interface->text(QAccessible::Name) : QString();
}

bool hasHangul(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0xac00 && c.unicode() <= 0xd7a3)
            return true;
    }
    return false;
}

// One window of each kind, made from its layout outside the registry.
struct FreshWindows
{
    Form1 briefing;
    Form2 portrait;
    Form3 panel;

    QWidget *named(const QString &name)
    {
        return name == u"Form1" ? static_cast<QWidget *>(&briefing)
             : name == u"Form2" ? static_cast<QWidget *>(&portrait)
                                : static_cast<QWidget *>(&panel);
    }
};

} // namespace

// What a desktop user meets beyond the game itself: names a screen reader speaks, and Qt's own
// texts in Korean.
class DesktopTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        quietOffscreenNotes();
        Program::configure();
    }

    void cleanup() { QELVO_CHECK_AND_CLEAN_UP(); }

    // Symbol captions and pictures have names a screen reader can speak; the captions on screen
    // stay as they are.
    void accessibleNames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("next line") << u"Form1"_s << u"Command1"_s << u"다음 대사"_s << u"다음.."_s;
        QTest::newRow("open the panel") << u"Form1"_s << u"Command2"_s << u"명령 창 열기"_s << u"●"_s;
        QTest::newRow("map") << u"Form1"_s << u"Image1"_s << u"이벨라 지도"_s << QString();
        QTest::newRow("other unit") << u"Form1"_s << u"Image3"_s << u"이벨라 병사 2"_s << QString();
        QTest::newRow("commanded unit") << u"Form1"_s << u"Image6"_s << u"베사린 부대"_s << QString();
        QTest::newRow("portrait") << u"Form2"_s << u"Image1"_s << u"말하는 사람의 초상화"_s << QString();
        QTest::newRow("up") << u"Form3"_s << u"Command1"_s << u"위로 이동"_s << u"△"_s;
        QTest::newRow("left") << u"Form3"_s << u"Command2"_s << u"왼쪽으로 이동"_s << u"◁"_s;
        QTest::newRow("right") << u"Form3"_s << u"Command3"_s << u"오른쪽으로 이동"_s << u"▷"_s;
        QTest::newRow("down") << u"Form3"_s << u"Command4"_s << u"아래로 이동"_s << u"▽"_s;
        QTest::newRow("wait") << u"Form3"_s << u"Command6"_s << u"대기"_s << u"대기"_s;
    }
    void accessibleNames()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        FreshWindows windows;
        QWidget *owner = windows.named(window);
        owner->show();
        QWidget *widget = owner->findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(accessibleName(widget), name);
        if (auto *button = qobject_cast<QPushButton *>(widget))
            QCOMPARE(button->text(), caption);
    }

    // Windows are windows and pictures are images to a screen reader, whatever widgets they are
    // made of; the figures are text.
    void accessibleRoles_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("briefing window") << u"Form1"_s << QString() << QAccessible::Window;
        QTest::newRow("map") << u"Form1"_s << u"Picture2"_s << QAccessible::Graphic;
        QTest::newRow("map background") << u"Form1"_s << u"Image1"_s << QAccessible::Graphic;
        QTest::newRow("other unit") << u"Form1"_s << u"Image5"_s << QAccessible::Graphic;
        QTest::newRow("commanded unit") << u"Form1"_s << u"Image6"_s << QAccessible::Graphic;
        QTest::newRow("portrait window") << u"Form2"_s << QString() << QAccessible::Window;
        QTest::newRow("portrait") << u"Form2"_s << u"Image1"_s << QAccessible::Graphic;
        QTest::newRow("command panel") << u"Form3"_s << QString() << QAccessible::Window;
        QTest::newRow("moves left") << u"Form3"_s << u"Label2"_s << QAccessible::StaticText;
        QTest::newRow("attack") << u"Form3"_s << u"Label3"_s << QAccessible::StaticText;
        QTest::newRow("health") << u"Form3"_s << u"Label4"_s << QAccessible::StaticText;
    }
    void accessibleRoles()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        FreshWindows windows;
        QWidget *owner = windows.named(window);
        QWidget *widget = control.isEmpty() ? owner : owner->findChild<QWidget *>(control);
        QVERIFY(widget);
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(interface);
        QCOMPARE(interface->role(), role);
    }

    // The windows say what they are, the portrait whom it shows, the figures what they count,
    // labelled by their captions; the map tells where the unit stands.
    void namesFollowTheGame()
    {
        PictureFolder folder;
        QVERIFY(Program::start());
        // The windows' names are said each time the user comes back to one: short, and with
        // no speaker, whom the line names.
        QCOMPARE(accessibleName(Game::briefing()), u"브리핑"_s);
        QCOMPARE(accessibleName(Game::portrait()), u"초상화"_s);
        QCOMPARE(accessibleName(Game::portrait()->Image1), u"오르베인의 초상화"_s);
        const auto description = [](QWidget *widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
        };
        QCOMPARE(description(Game::portrait()), QString::fromUtf16(DialogueScript[0].LineText));
        QCOMPARE(description(Game::briefing()->Picture2), u"베사린 부대: 왼쪽에서 5번째, 위에서 6번째 칸"_s);
        QVERIFY(!Game::briefing()->Command2->accessibleDescription().isEmpty());
        Game::showRemainingLines();
        QCOMPARE(accessibleName(Game::portrait()->Image1), u"베사린의 초상화"_s);
        QCOMPARE(description(Game::portrait()), QString::fromUtf16(DialogueScript[LastRow].LineText));
        Game::briefing()->Text1->setPlainText(u"입력한 글"_s);
        QCOMPARE(description(Game::portrait()), QString());
        QVERIFY2(Game::briefing()->Command2->accessibleDescription().isEmpty(),
                 "once the briefing is over, the panel button no longer says it does nothing");

        Form3 *panel = Game::panel();
        QVERIFY(panel);
        QCOMPARE(accessibleName(panel), u"명령 창"_s);
        QCOMPARE(accessibleName(panel->Label2), u"남은 이동 횟수: 100"_s);
        QCOMPARE(accessibleName(panel->Label3), u"공격: 100"_s);
        QCOMPARE(accessibleName(panel->Label4), u"채력: 400"_s);
        for (auto [figure, caption] : {std::pair{panel->Label3, panel->Label5}, std::pair{panel->Label4, panel->Label6}}) {
            const auto labels = QAccessible::queryAccessibleInterface(figure)->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->object(), caption);
        }
        QVERIFY(!panel->Command5->accessibleDescription().isEmpty());

        Game::click(panel->Command3);
        QCOMPARE(description(Game::briefing()->Image6), u"베사린 부대: 왼쪽에서 6번째, 위에서 6번째 칸"_s);
        for (int i = 0; i < 4; ++i)
            Game::click(panel->Command4);
        QCOMPARE(description(Game::briefing()->Picture2), u"베사린 부대: 지도 밖, 아래로 1칸"_s);
    }

    // Off the map, the unit's place says which way and how many steps back.
    void unitPlaceOffTheMap_data()
    {
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<QString>("place");
        // The map's inner area is 285 x 237 pixels, 4275 x 3555 twips; a step is 375.
        QTest::newRow("one step left") << -375.0f << 2160.0f << u"베사린 부대: 지도 밖, 왼쪽으로 1칸"_s;
        QTest::newRow("up and left") << -1125.0f << -750.0f << u"베사린 부대: 지도 밖, 왼쪽으로 3칸, 위로 2칸"_s;
        QTest::newRow("right at the edge") << 4275.0f << 2160.0f << u"베사린 부대: 지도 밖, 오른쪽으로 1칸"_s;
        QTest::newRow("down") << 1680.0f << 4305.0f << u"베사린 부대: 지도 밖, 아래로 3칸"_s;
        QTest::newRow("cut by the left edge") << -195.0f << 2160.0f << u"베사린 부대: 지도 왼쪽 끝, 위에서 6번째 칸"_s;
        QTest::newRow("cut by the top edge") << 1680.0f << -195.0f << u"베사린 부대: 지도 위쪽 끝, 왼쪽에서 5번째 칸"_s;
        QTest::newRow("cut by both") << -195.0f << -195.0f << u"베사린 부대: 지도 왼쪽 위 끝"_s;
        QTest::newRow("far beyond a float's steps") << -3.0e38f << 2160.0f
                                                    << u"베사린 부대: 지도 밖, 왼쪽으로 "_s +
                                                           QString::number(std::floor(double(3.0e38f) / 375) + 1, 'f', 0) + u"칸"_s;
    }
    void unitPlaceOffTheMap()
    {
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(QString, place);
        Form1 window;
        window.Image6->setLeft(left);
        window.Image6->setTop(top);
        QCOMPARE(window.unitPlace(), place);
    }

    // Each line, as it is shown, and what each press of a direction button did, are announced
    // where the user is, without the focus moving.
    void announcements()
    {
        PictureFolder folder;
        QVERIFY(Program::start());
        // The portrait window says its line as it comes to the front; the first comes with what
        // the mission is and how that window closes, the last, shown with the panel, is announced.
        QCOMPARE(Accessibility::lastAnnouncement(Game::portrait()), u"미션1:이벨라로 부터의 탈출. 초상화 창은 Enter 키로 닫습니다."_s);
        for (int row = 1; row < LastRow; ++row)
            Game::click(Game::briefing()->Command1);
        QCOMPARE(QAccessible::queryAccessibleInterface(Game::portrait())->text(QAccessible::Description),
                 QString::fromUtf16(DialogueScript[LastRow - 1].LineText));
        Game::briefing()->Text1->setPlainText(u"입력한 글"_s);
        QCOMPARE(Accessibility::lastAnnouncement(Game::portrait()), u"미션1:이벨라로 부터의 탈출. 초상화 창은 Enter 키로 닫습니다."_s);
        Game::click(Game::briefing()->Command1);
        QCOMPARE(Accessibility::lastAnnouncement(Game::portrait()), QString::fromUtf16(DialogueScript[LastRow].LineText));

        // The panel, once it is in front, says the unit's state and the keys that say it again.
        Form3 *panel = Game::panel();
        QTRY_COMPARE(Accessibility::lastAnnouncement(panel),
                     u"베사린. 공격 100, 채력 400, 남은 이동 횟수 100, 왼쪽에서 5번째, 위에서 6번째 칸. "
                     u"S 키: 부대 상태, M 키: 지도 설명"_s);
        Game::click(panel->Command3);
        QCOMPARE(Accessibility::lastAnnouncement(panel), u"남은 이동 횟수 99, 베사린 부대: 왼쪽에서 6번째, 위에서 6번째 칸"_s);
        QTest::keyClick(panel->Command3, Qt::Key_S);
        QCOMPARE(Accessibility::lastAnnouncement(panel), u"베사린. 공격 100, 채력 400, 남은 이동 횟수 99, 왼쪽에서 6번째, 위에서 6번째 칸"_s);
        QTest::keyClick(panel->Command3, Qt::Key_M);
        const QString map = Accessibility::lastAnnouncement(panel);
        QVERIFY2(map.startsWith(u"지도는 가로 12칸, 세로 10칸입니다. 불타는 이벨라 도성"_s), qPrintable(map));
        QVERIFY2(map.endsWith(u"이벨라 병사 1: 왼쪽에서 4번째, 위에서 8번째 칸. 이벨라 병사 2: 왼쪽에서 5번째, 위에서 8번째 칸. "
                              u"이벨라 병사 3: 왼쪽에서 6번째, 위에서 8번째 칸. 이벨라 병사 4: 왼쪽에서 7번째, 위에서 8번째 칸. "
                              u"베사린 부대: 왼쪽에서 6번째, 위에서 6번째 칸"_s),
                 qPrintable(map));
        // With a modifier held, or with the briefing window closed, the keys say what they can.
        QTest::keyClick(panel->Command3, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Accessibility::lastAnnouncement(panel), map);
        Game::pressCloseBox(Game::briefing());
        QTest::keyClick(panel->Command3, Qt::Key_M);
        QCOMPARE(Accessibility::lastAnnouncement(panel), u"브리핑 창이 닫혀 있어 지도를 알 수 없습니다"_s);
        QVERIFY2(!Game::briefing(), "a key in the panel opened the briefing window again");
        // The move makes the briefing window anew, the unit at its laid-out place.
        Game::click(panel->Command2);
        QCOMPARE(Accessibility::lastAnnouncement(panel), u"남은 이동 횟수 98, 베사린 부대: 왼쪽에서 4번째, 위에서 6번째 칸"_s);
        panel->MovesLeft = 0;
        Game::click(panel->Command3);
        QCOMPARE(Accessibility::lastAnnouncement(panel), u"남은 이동 횟수가 없어 움직이지 않습니다"_s);
        {
            BoxAnswerer box(QMessageBox::Yes);
            Game::click(panel->Command6);
            QVERIFY(box.answered);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Description), u"이번 턴은 끝났습니다"_s);
        Game::click(panel->Command1);
        QCOMPARE(Accessibility::lastAnnouncement(panel), u"대기 중이라 움직이지 않습니다"_s);
    }

    // Qt's own texts that a user can meet, such as the dialogue box's context menu, are Korean.
    // The scene the map picture shows, in the cells its features cover: read from the scene the
    // drawing of the picture reads too.
    void mapSceneIsSaidInCells()
    {
        Form1 window;
        QCOMPARE(window.mapOverview().section(u". 이벨라 병사 1"_s, 0, 0),
                 u"지도는 가로 12칸, 세로 10칸입니다. 불타는 이벨라 도성: 왼쪽에서 1번째부터 5번째, 위에서 1번째부터 4번째 칸. "
                 u"부서진 성문은 왼쪽에서 3번째와 4번째, 위에서 4번째 칸. 적 진영: 왼쪽에서 6번째부터 8번째, 위에서 1번째부터 "
                 u"4번째 칸. 강: 왼쪽에서 8번째부터 10번째 칸을 따라 위에서 아래로 흐릅니다. 길: 성문에서 남쪽으로, 왼쪽에서 "
                 u"3번째부터 6번째 칸을 지나 산 사이의 관문에 닿습니다. 산: 맨 아래 두 줄. 관문은 왼쪽에서 6번째, 위에서 10번째 칸"_s);
        // An argument is said as it is, even one that looks like a place for another.
        QCOMPARE(Spoken::say(Spoken::Phrase::Named, {u"%2"_s, u"칸"_s}), u"%2: 칸"_s);
    }

    void mapSceneRefusesWhatIsNoScene_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("why");
        const QByteArray head = R"({"size": [100, 50], "said": "지도", "features": [)";
        QTest::newRow("not JSON") << QByteArray("{\"size\": [") << u""_s;
        QTest::newRow("no size") << QByteArray(R"({"said": "지도", "features": []})") << u"no size"_s;
        QTest::newRow("a box of three numbers") << head + R"({"name": "a", "said": "가", "box": [1, 2, 3]}]})"
                                                << u"box of a"_s;
        QTest::newRow("a box of five numbers") << head + R"({"name": "a", "said": "가", "box": [1, 2, 3, 4, 5]}]})"
                                               << u"box of a"_s;
        QTest::newRow("a box turned inside out") << head + R"({"name": "a", "said": "가", "box": [9, 2, 3, 4]}]})"
                                                 << u"box of a"_s;
        QTest::newRow("a way to nowhere") << head + R"({"name": "a", "said": "가", "box": [1, 2, 3, 4]},
                                                       {"name": "b", "said": "나", "from": "a", "to": "c"}]})"
                                          << u"neither a box"_s;
        QTest::newRow("a feature without words") << head + R"({"name": "a", "box": [1, 2, 3, 4]}]})" << u"without"_s;
    }

    void mapSceneRefusesWhatIsNoScene()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, why);
        QString error;
        const MapScene scene = MapScene::parse(json, &error);
        QVERIFY(scene.features.isEmpty());
        QVERIFY2(!error.isEmpty() && error.contains(why), qPrintable(error));
    }

    void qtTextsAreKorean()
    {
        Form1 briefing;
        std::unique_ptr<QMenu> menu(briefing.Text1->createStandardContextMenu());
        QVERIFY(!menu->actions().isEmpty());
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                QVERIFY2(hasHangul(action->text()), qPrintable(action->text()));
        }
    }
};

QELVO_TEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
