// The program's own resource module: tables and the pictures compiled into
// the executable.
#include "resources.h"

const ResourceModule& ExecutableResources() {
  static const ResourceModule module{
      {MainMenu()},
      {MainAccelerators()},
      {QuestionDialog(), OptionsDialog()},
      {{ID_MAINWND, ":/icons/icon-32.png"},
       {ID_MAINWND, ":/icons/icon-48.png"},
       {ID_MAINWND, ":/icons/icon-64.png"},
       {ID_MAINWND, ":/icons/icon-128.png"},
       {ID_MAINWND, ":/icons/icon-256.png"}},
      {{IDB_PITCH, ":/bitmaps/pitch.bmp"}},
  };
  return module;
}
