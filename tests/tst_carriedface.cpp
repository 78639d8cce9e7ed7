// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include <QDirIterator>
#include <QFile>
#include <QRawFont>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>
#include <QTranslator>

// The face the Windows and browser builds carry is cut to the characters the game can show or
// be given; in the browser a character outside it has no other face to fall back on and is
// drawn as an empty box. Each text here is checked against the cut face as Qt's font engine
// reads it.
class CarriedFaceTest : public QObject
{
    Q_OBJECT

    QRawFont face;

    // The characters of text the face lacks, as "U+XXXX 'c'".
    QStringList missing(const QString &text) const
    {
        QStringList lacking;
        for (const char32_t c : text.toUcs4()) {
            if (c < 0x20 || face.supportsCharacter(c))
                continue;
            const QString entry = QStringLiteral("U+%1 '%2'")
                                      .arg(uint(c), 4, 16, QLatin1Char('0'))
                                      .arg(QString::fromUcs4(&c, 1));
            if (!lacking.contains(entry))
                lacking << entry;
        }
        return lacking;
    }

    void expectCovered(const QString &what, const QString &text)
    {
        const QStringList lacking = missing(text);
        if (!lacking.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 has characters the carried face lacks: %2")
                                 .arg(what, lacking.join(QStringLiteral(", ")))));
    }

private Q_SLOTS:
    void initTestCase()
    {
        face.loadFromFile(QStringLiteral(QELVO_CARRIED_FACE), 12, QFont::PreferVerticalHinting);
        QVERIFY2(face.isValid(), QELVO_CARRIED_FACE " is no face Qt can read");
        QCOMPARE(face.familyName(), QStringLiteral("NanumBarunGothic"));
        // A face without the cut would pass everything below; it has some 24,000 glyphs.
        QVERIFY2(!face.supportsCharacter(U'\u4E00'), "the carried face was not cut");
    }

    // Every text the program's sources hold: the script, captions, titles, the boxes' and the
    // reports' texts, the words for screen readers, the map's scene.
    void sourceTexts_data()
    {
        QTest::addColumn<QString>("text");
        // A C++ string literal (moc reads this file too, and cannot take a raw one here).
        static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
        const QStringList folders{QStringLiteral("app"), QStringLiteral("briefing"), QStringLiteral("panel"),
                                  QStringLiteral("speech"), QStringLiteral("toolkit"), QStringLiteral("platform")};
        int texts = 0;
        for (const QString &folder : folders) {
            QDirIterator files(QStringLiteral(QELVO_SOURCE_DIR "/") + folder,
                               {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.json")},
                               QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString path = files.next();
                QFile file(path);
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
                const QString source = QString::fromUtf8(file.readAll());
                for (const QRegularExpressionMatch &match : literal.globalMatch(source)) {
                    const QString text = match.captured(1);
                    if (std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0x7F; })) {
                        QTest::addRow("%s:%d", qPrintable(QDir(QStringLiteral(QELVO_SOURCE_DIR)).relativeFilePath(path)),
                                      int(source.left(match.capturedStart()).count(QLatin1Char('\n')) + 1))
                            << text;
                        ++texts;
                    }
                }
            }
        }
        // The script alone has more than a hundred.
        QVERIFY2(texts > 100, qPrintable(QStringLiteral("only %1 texts found in the sources").arg(texts)));
    }
    void sourceTexts()
    {
        QFETCH(QString, text);
        expectCovered(QStringLiteral("\"%1\"").arg(text), text);
    }

    // Qt's own texts that the game's windows can show (the dialogue box's context menu, its
    // scroll bar's, the key names there, the buttons of a box, the layout's direction), as the
    // cut copy of Qt's Korean texts the builds carry translates them: as the whole file does.
    void qtTexts_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        for (const char *text : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
            QTest::addRow("%s", text) << QStringLiteral("QWidgetTextControl") << QString::fromLatin1(text);
        for (const char *text : {"Scroll here", "Top", "Bottom", "Page up", "Page down", "Scroll up", "Scroll down"})
            QTest::addRow("%s", text) << QStringLiteral("QScrollBar") << QString::fromLatin1(text);
        for (const char *text : {"Ctrl", "Shift", "Del", "Ins"})
            QTest::addRow("%s", text) << QStringLiteral("QShortcut") << QString::fromLatin1(text);
        for (const char *text : {"&Yes", "&No", "OK", "Cancel"})
            QTest::addRow("%s", text) << QStringLiteral("QPlatformTheme") << QString::fromLatin1(text);
        QTest::addRow("layout direction") << QStringLiteral("QGuiApplication") << QStringLiteral("QT_LAYOUT_DIRECTION");
    }
    void qtTexts()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QTranslator whole, carried;
        QVERIFY(whole.load(QStringLiteral(QELVO_QT_KOREAN_FILE)));
        QVERIFY(carried.load(QStringLiteral(QELVO_CARRIED_TEXTS)));
        const QString text = carried.translate(qPrintable(context), qPrintable(source));
        QVERIFY2(!text.isEmpty(), "the carried copy of Qt's Korean texts has no translation of it");
        QCOMPARE(text, whole.translate(qPrintable(context), qPrintable(source)));
        expectCovered(text, text);
    }

    // What the cut leaves out is left out: the carried copy is no whole file.
    void qtTextsCut()
    {
        QTranslator whole, carried;
        QVERIFY(whole.load(QStringLiteral(QELVO_QT_KOREAN_FILE)));
        QVERIFY(carried.load(QStringLiteral(QELVO_CARRIED_TEXTS)));
        QVERIFY(!whole.translate("QFileDialog", "Open").isEmpty());
        QVERIFY(carried.translate("QFileDialog", "Open").isEmpty());
        QVERIFY(QFile(QStringLiteral(QELVO_CARRIED_TEXTS)).size() < QFile(QStringLiteral(QELVO_QT_KOREAN_FILE)).size() / 4);
    }

    // What a player may type into the dialogue box: every Hangul syllable of KS X 1001, and the
    // jamo an input method shows while it composes one.
    void typedCharacters()
    {
        auto decoder = QStringDecoder("EUC-KR");
        QVERIFY2(decoder.isValid(), "this Qt cannot read EUC-KR");
        QString syllables;
        for (int high = 0xB0; high <= 0xC8; ++high) {
            for (int low = 0xA1; low <= 0xFE; ++low) {
                const char pair[] = {char(high), char(low)};
                syllables += decoder.decode(QByteArrayView(pair, 2));
            }
        }
        QCOMPARE(syllables.size(), 2350);
        QVERIFY(std::all_of(syllables.cbegin(), syllables.cend(),
                            [](QChar c) { return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3; }));
        expectCovered(QStringLiteral("the syllables of KS X 1001"), syllables);
        QString jamo;
        for (char16_t c = 0x3131; c <= 0x318E; ++c)
            jamo += QChar(c);
        expectCovered(QStringLiteral("the compatibility jamo"), jamo);
        expectCovered(QStringLiteral("ASCII"), QString::fromLatin1(" !\"#$%&'()*+,-./0123456789:;<=>?@"
                                                                  "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                                                                  "abcdefghijklmnopqrstuvwxyz{|}~"));
    }
};

QTEST_MAIN(CarriedFaceTest)
#include "tst_carriedface.moc"
