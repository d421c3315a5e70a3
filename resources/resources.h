// SPDX-License-Identifier: GPL-3.0-or-later
// The program's resource tables, gathered into its resource module.
#pragma once

#include "ids.h"
#include "pm.h"

MenuTemplate MainMenu();
AccelTableTemplate MainAccelerators();
DialogTemplate QuestionDialog();
DialogTemplate OptionsDialog();

// All of them, with the icon and the pitch picture.
const ResourceModule& ZebrolinResources();
