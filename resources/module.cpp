// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own resource module: tables and the pictures compiled into
// the executable.
#include "resources.h"

const ResourceModule& ZebrolinResources() {
  static const ResourceModule module{
      {MainMenu()},
      {MainAccelerators()},
      {QuestionDialog(), OptionsDialog()},
      {{ID_MAINWND, ":/icons/icon-16.png", 16},
       {ID_MAINWND, ":/icons/icon-24.png", 24},
       {ID_MAINWND, ":/icons/icon-32.png", 32},
       {ID_MAINWND, ":/icons/icon-48.png", 48},
       {ID_MAINWND, ":/icons/icon-64.png", 64},
       {ID_MAINWND, ":/icons/icon-96.png", 96},
       {ID_MAINWND, ":/icons/icon-128.png", 128},
       {ID_MAINWND, ":/icons/icon-256.png", 256}},
      {{IDB_PITCH, ":/bitmaps/pitch.bmp"}, {IDB_PITCH, ":/bitmaps/pitch@2x.bmp", 2}},
  };
  return module;
}
