// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/program.h"
#include "briefing/dialoguescript.h"
#include "briefing/form1.h"
#include "support/testmain.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

using namespace Qt::Literals::StringLiterals;

class DialogueScriptTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Program::configure(); }

    void rows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("portrait");
        QTest::addColumn<QString>("speaker");
        QTest::addColumn<int>("length");
        const struct
        {
            const char16_t *portrait;
            const char16_t *speaker;
            int length;
        } expected[] = {
            {u"picture\\orvane.bmp", u"오르베인", 210}, {u"picture\\vessarin.bmp", u"베사린", 125},
            {u"picture\\orvane.bmp", u"오르베인", 78},  {u"picture\\vessarin.bmp", u"베사린", 172},
            {u"picture\\orvane.bmp", u"오르베인", 51},  {u"picture\\vessarin.bmp", u"베사린", 65},
            {u"picture\\orvane.bmp", u"오르베인", 105}, {u"picture\\tavrion.bmp", u"타브리온", 94},
            {u"picture\\orvane.bmp", u"오르베인", 15},  {u"picture\\morvath.bmp", u"모르바스", 72},
            {u"picture\\vessarin.bmp", u"베사린", 60},
        };
        for (int row = 0; row < ScriptRows; ++row) {
            QTest::addRow("row %d", row) << row << QString::fromUtf16(expected[row].portrait)
                                         << QString::fromUtf16(expected[row].speaker)
                                         << expected[row].length;
        }
    }

    // Each row's speaker comes with their own portrait; the line starts with the speaker's name
    // and a colon with no blank around it, holds no line break, and is about the row's length.
    void rows()
    {
        QFETCH(int, row);
        QFETCH(QString, portrait);
        QFETCH(QString, speaker);
        QFETCH(int, length);
        const ScriptRow &script = DialogueScript[std::size_t(row)];
        QCOMPARE(QString::fromUtf16(script.PortraitFile), portrait);
        QCOMPARE(QString::fromUtf16(script.SpeakerName), speaker);
        const QString line = QString::fromUtf16(script.LineText);
        QVERIFY(line.startsWith(speaker + u':'));
        QVERIFY(!line.at(speaker.size() + 1).isSpace());
        QVERIFY(!line.contains(u'\n') && !line.contains(u'\r'));
        QVERIFY2(qAbs(line.size() - length) <= length / 10 + 1,
                 qPrintable(u"%1 characters, about %2 wanted"_s.arg(line.size()).arg(length)));
    }

    // Every line can be read whole in the dialogue box, which has no scroll bar: the wrapped
    // text is no taller than the box's inside.
    void rowFitsInDialogueBox_data() { rows_data(); }
    void rowFitsInDialogueBox()
    {
        QFETCH(int, row);
        Form1 window;
        window.show();
        QPlainTextEdit *box = window.Text1;
        // The lines were written to fit this face; another one says nothing about them.
        const QString face = QFontInfo(box->font()).family();
        QVERIFY2(face == u"NanumBarunGothic" || face == u"NanumGothic",
                 qPrintable(u"the dialogue box is set in \"%1\", not in NanumBarunGothic or NanumGothic "
                            "(Debian's fonts-nanum)"_s.arg(face)));
        box->setPlainText(QString::fromUtf16(DialogueScript[std::size_t(row)].LineText));
        QTextDocument *document = box->document();
        const QRectF block = document->documentLayout()->blockBoundingRect(document->firstBlock());
        const qreal needed = block.height() + 2 * document->documentMargin();
        QVERIFY2(needed <= box->viewport()->height(),
                 qPrintable(u"%1 px needed, %2 px inside"_s.arg(needed).arg(box->viewport()->height())));
        QCOMPARE(box->verticalScrollBar()->maximum(), 0);
    }
};

QELVO_TEST_MAIN(DialogueScriptTest)
#include "tst_dialoguescript.moc"
