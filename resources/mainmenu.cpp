// SPDX-License-Identifier: GPL-3.0-or-later
// Menu 1 and accelerator table 1 of the main window.
#include "resources.h"

// Lists the menu as flat rows whose first number is the depth: a row at 1 belongs to the nearest
// row at 0 above it, so order decides the structure. Text after a tab only displays a key; the
// accelerator table binds it, and the two must be changed together. Both game-starting items begin
// disabled.
MenuTemplate MainMenu() {
  return MenuTemplate{ID_MAINWND,
                      {
                          {0, IDM_FILE, "~Datei", MIS_TEXT | MIS_SUBMENU, 0},
                          {1, IDM_LOAD, "~Laden\tF2", MIS_TEXT, 0},
                          {1, -1, nullptr, MIS_SEPARATOR, 0},
                          {1, IDM_EXIT, "B~eenden\tAlt+F4", MIS_TEXT, 0},
                          {0, IDM_PLAY, "~Spielen", MIS_TEXT, MIA_DISABLED},
                          {0, IDM_PRACTICE, "~Fehler üben", MIS_TEXT, MIA_DISABLED},
                          {0, IDM_OPTIONS, "~Optionen", MIS_TEXT, 0},
                          {0, IDM_HELP, "~Hilfe", MIS_TEXT | MIS_SUBMENU, 0},
                          {1, IDM_HELP_GENERAL, "~Allgemeines", MIS_HELP, 0},
                          {1, -1, nullptr, MIS_SEPARATOR, 0},
                          {1, IDM_ABOUT, "~Über...", MIS_TEXT, 0},
                      }};
}

// F4 stands here twice, told apart by AF_ALT: alone it sends IDM_PRACTICE, with Alt IDM_EXIT.
AccelTableTemplate MainAccelerators() {
  return AccelTableTemplate{ID_MAINWND,
                            {
                                {AF_VIRTUALKEY, VK_F2, IDM_LOAD},
                                {AF_VIRTUALKEY, VK_F3, IDM_PLAY},
                                {AF_VIRTUALKEY, VK_F4, IDM_PRACTICE},
                                {AF_VIRTUALKEY | AF_ALT, VK_F4, IDM_EXIT},
                            }};
}
