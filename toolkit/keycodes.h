// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

class QKeyEvent;

// Key-down handlers take the platform's 16-bit virtual-key code and a mask of the modifier
// keys, whatever the host's own key numbering is.
namespace KeyCodes {

inline constexpr qint16 Return = 13;

inline constexpr qint16 ShiftMask = 1;
inline constexpr qint16 ControlMask = 2;
inline constexpr qint16 AltMask = 4;

// The virtual-key code of the key in the event, 0 for a key that has none.
qint16 keyCode(const QKeyEvent &event);
// The modifier mask of the event.
qint16 shiftMask(const QKeyEvent &event);

} // namespace KeyCodes
