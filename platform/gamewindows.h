// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/windowregistry.h"
#include "briefing/form1.h"
#include "briefing/form2.h"
#include "panel/form3.h"

// The game's three windows, as every entry point gives them to the registry before it starts.
inline void defineGameWindows()
{
    WindowRegistry &registry = WindowRegistry::instance();
    registry.define<Form1>();
    registry.define<Form2>();
    registry.define<Form3>();
}
