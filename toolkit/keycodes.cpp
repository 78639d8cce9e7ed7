// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "toolkit/keycodes.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace KeyCodes {

namespace {

// Keys whose virtual-key code does not follow from a range below.
constexpr std::array<std::pair<int, qint16>, 38> Named = {{
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},        {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},     {Qt::Key_Return, 13},    {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},     {Qt::Key_Control, 17},   {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},     {Qt::Key_CapsLock, 20},  {Qt::Key_Hangul, 21},
    {Qt::Key_Hangul_Hanja, 25}, {Qt::Key_Escape, 27}, {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34},  {Qt::Key_End, 35},
    {Qt::Key_Home, 36},      {Qt::Key_Left, 37},      {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},     {Qt::Key_Down, 40},      {Qt::Key_Select, 41},
    {Qt::Key_Print, 44},     {Qt::Key_Insert, 45},    {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},      {Qt::Key_Meta, 91},      {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},  {Qt::Key_ScrollLock, 145}, {Qt::Key_Semicolon, 186},
    {Qt::Key_Equal, 187},    {Qt::Key_Comma, 188},    {Qt::Key_Minus, 189},
    {Qt::Key_Period, 190},   {Qt::Key_Slash, 191},
}};

} // namespace

qint16 keyCode(const QKeyEvent &event)
{
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    // The keypad has digit codes of its own: 5 gives 53 on the main row and 101 on the keypad.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return qint16((keypad ? 96 : 48) + (key - Qt::Key_0));
    // Qt gives one key value for a letter in either case, so A and a both yield 65; shiftMask()
    // tells whether Shift was held.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return qint16(65 + (key - Qt::Key_A));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return qint16(112 + (key - Qt::Key_F1));
    // Must come before the table, which holds the main keyboard's codes for some of the same Qt
    // keys: minus is 109 here but 189 there. Other keypad keys, such as Enter, fall through to the
    // table.
    if (keypad) {
        switch (key) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    // Several Qt keys may share one code: Backtab, which Qt reports for Shift+Tab, gives 9 just as
    // Tab does.
    for (const auto &[qtKey, code] : Named) {
        if (qtKey == key)
            return code;
    }
    // No table entry or range yields 0, so it marks a key without a code here.
    return 0;
}

// Combines the held modifiers into one value, a bit mask; others, such as Meta or the keypad flag,
// are left out.
qint16 shiftMask(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    qint16 mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= ShiftMask;
    if (modifiers & Qt::ControlModifier)
        mask |= ControlMask;
    if (modifiers & Qt::AltModifier)
        mask |= AltMask;
    return mask;
}

} // namespace KeyCodes
