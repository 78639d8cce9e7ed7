// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <array>

// One line of the briefing: who says it, with their portrait, and the whole text that goes into
// the dialogue box, which begins with the speaker's name and a colon.
struct ScriptRow
{
    const char16_t *PortraitFile;
    const char16_t *SpeakerName;
    const char16_t *LineText;
};

inline constexpr int ScriptRows = 11;
inline constexpr int LastRow = ScriptRows - 1;

// The briefing's conversation, in the order it is shown.
extern const std::array<ScriptRow, ScriptRows> DialogueScript;
