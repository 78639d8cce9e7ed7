// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/imagecontrol.h"
#include "app/program.h"
#include "app/windowregistry.h"
#include "briefing/form1.h"
#include "briefing/form2.h"
#include "panel/form3.h"
#include "support/gamefixture.h"
#include "support/testmain.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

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
        QTest::newRow("other unit") << u"Form1"_s << u"Image3"_s << u"이벨라 병사"_s << QString();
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
        Form1 briefing;
        Form2 portrait;
        Form3 panel;
        QWidget *owner = window == u"Form1" ? static_cast<QWidget *>(&briefing)
                       : window == u"Form2" ? static_cast<QWidget *>(&portrait)
                                            : static_cast<QWidget *>(&panel);
        owner->show();
        QWidget *widget = owner->findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(accessibleName(widget), name);
        if (auto *button = qobject_cast<QPushButton *>(widget))
            QCOMPARE(button->text(), caption);
    }

    // Qt's own texts that a user can meet, such as the dialogue box's context menu, are Korean.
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
