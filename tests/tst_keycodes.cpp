// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "support/testmain.h"
#include "toolkit/keycodes.h"

#include <QKeyEvent>
#include <QTest>

// Key-down handlers see the platform's virtual-key codes and modifier mask, whatever Qt's own
// key numbers are.
class KeyCodesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row feeds virtualKeyCodes() a Qt key, whether it comes from the keypad, and the code
    // expected for it. The keypad column matters because Qt gives a digit or operator the same key
    // number on both parts of the keyboard.
    void virtualKeyCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("code");
        QTest::newRow("Return") << int(Qt::Key_Return) << false << 13;
        // Qt has separate key numbers for Return and the keypad's Enter; both must come out as 13.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << 13;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false << 27;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false << 8;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false << 9;
        // Qt reports Tab with Shift held as a key of its own, Key_Backtab, which must fold back
        // into Tab's 9.
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << false << 9;
        QTest::newRow("Space") << int(Qt::Key_Space) << false << 32;
        QTest::newRow("Left") << int(Qt::Key_Left) << false << 37;
        QTest::newRow("Down") << int(Qt::Key_Down) << false << 40;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << false << 46;
        QTest::newRow("Hangul") << int(Qt::Key_Hangul) << false << 21;
        QTest::newRow("Hanja") << int(Qt::Key_Hangul_Hanja) << false << 25;
        // The digit rows test both ends of a run: 48 + 9 = 57 here, 96 + 9 = 105 on the keypad.
        QTest::newRow("0") << int(Qt::Key_0) << false << 48;
        QTest::newRow("9") << int(Qt::Key_9) << false << 57;
        QTest::newRow("keypad 0") << int(Qt::Key_0) << true << 96;
        QTest::newRow("keypad 9") << int(Qt::Key_9) << true << 105;
        QTest::newRow("A") << int(Qt::Key_A) << false << 65;
        QTest::newRow("Z") << int(Qt::Key_Z) << false << 90;
        QTest::newRow("F1") << int(Qt::Key_F1) << false << 112;
        // The function keys run on without a gap: 112 + 23 = 135.
        QTest::newRow("F24") << int(Qt::Key_F24) << false << 135;
        QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << true << 106;
        QTest::newRow("keypad -") << int(Qt::Key_Minus) << true << 109;
        QTest::newRow("main -") << int(Qt::Key_Minus) << false << 189;
        QTest::newRow("keypad /") << int(Qt::Key_Slash) << true << 111;
        QTest::newRow("main /") << int(Qt::Key_Slash) << false << 191;
        // A key that has no counterpart yields 0, not Qt's own number.
        QTest::newRow("a key with no code") << int(Qt::Key_VolumeUp) << false << 0;
    }
    void virtualKeyCodes()
    {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(int, code);
        // The event is built by hand and never sent to a widget, so only the conversion is tested;
        // KeypadModifier is the sole mark of a keypad key.
        const QKeyEvent event(QEvent::KeyPress, key, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(int(KeyCodes::keyCode(event)), code);
    }

    void modifierMask_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("mask");
        QTest::newRow("none") << Qt::KeyboardModifiers() << 0;
        QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
        QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << 2;
        QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier) << 4;
        // The bits add up, 1 + 2 + 4 = 7, and the keypad flag must add nothing.
        QTest::newRow("all three, keypad") << (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier
                                              | Qt::KeypadModifier)
                                           << 7;
    }
    void modifierMask()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, mask);
        // The key stays the same in every row, so the mask can differ only through the modifiers.
        const QKeyEvent event(QEvent::KeyPress, Qt::Key_A, modifiers);
        QCOMPARE(int(KeyCodes::shiftMask(event)), mask);
    }
};

QELVO_TEST_MAIN(KeyCodesTest)
#include "tst_keycodes.moc"
