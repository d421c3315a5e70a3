// The program's resource tables, gathered into its resource module.
#pragma once

#include "app.h"

MenuTemplate MainMenu();
AccelTableTemplate MainAccelerators();
DialogTemplate QuestionDialog();
DialogTemplate OptionsDialog();
