// SPDX-License-Identifier: GPL-3.0-or-later
// Resource tables: menus, accelerator tables, dialog templates, icons and
// bitmaps, as data the layer reads. A module is one set of them; the
// program's own is the one a null module handle names.
#pragma once

#include "pmtypes.h"

#include <vector>

// One menu item. Level 0 items stand in the menu bar; level 1 items belong
// to the submenu of the nearest level-0 item before them that has MIS_SUBMENU.
struct MenuItemTemplate {
  int level;
  SHORT id;  // -1 for items without an id (separators)
  PCSZ text;
  ULONG style;
  USHORT attribute;
};

struct MenuTemplate {
  ULONG id;
  std::vector<MenuItemTemplate> items;
};

struct AccelEntry {
  USHORT flags;
  USHORT key;
  USHORT command;
};

struct AccelTableTemplate {
  ULONG id;
  std::vector<AccelEntry> entries;
};

// One window of a dialog: the first item is the dialog frame itself, the
// others are its controls in creation (and tab) order. Positions and sizes are
// dialog units from the lower left of the dialog.
struct DlgItemTemplate {
  PCSZ windowClass;
  SHORT id;  // -1 for controls without an id
  PCSZ text;
  SHORT x;
  SHORT y;
  SHORT cx;
  SHORT cy;
  ULONG style;
  ULONG frameFlags;  // for the frame item only
  // What a screen reader calls a control that shows no label of its own.
  PCSZ accessibleName = nullptr;
};

struct DialogTemplate {
  ULONG id;
  std::vector<DlgItemTemplate> items;
};

// Pictures are files compiled into the executable (Qt resource paths).
struct PictureResource {
  ULONG id;
  PCSZ path;
  int size = 0;  // of a square icon rendition; known sizes load only when shown
};

// A bitmap id may appear several times, once per rendition: the same
// picture drawn with `scale` pixels for each window pixel, for screens of
// that density. The rendition of scale 1 gives the bitmap its size; the
// denser ones are read only when a window on such a screen draws it.
struct BitmapResource {
  ULONG id;
  PCSZ path;
  int scale = 1;
};

struct ResourceModule {
  std::vector<MenuTemplate> menus;
  std::vector<AccelTableTemplate> accelTables;
  std::vector<DialogTemplate> dialogs;
  // An icon id may appear several times, once per rendition size.
  std::vector<PictureResource> icons;
  std::vector<BitmapResource> bitmaps;
};

// What belongs to the program rather than to the layer, handed over as it
// starts (WinInitialize): its name, language, texts and resources.
struct MessageBoxTexts {
  PCSZ ok = "OK";
  PCSZ cancel = "Cancel";
  PCSZ yes = "~Yes";
  PCSZ no = "~No";
  PCSZ retry = "~Retry";
  PCSZ abort = "~Abort";
  PCSZ ignore = "~Ignore";
};

struct PmProgram {
  // The name of the program's desktop entry, without ".desktop": the
  // Wayland app id and the X11 window class's instance part, by which docks
  // find the entry's icon and name.
  PCSZ name = "pm";
  // The program's name as users read it ("Zebrolin"): the window class's
  // class part, and what X11 title bars show for a window without a title.
  // Null: the name.
  PCSZ shownName = nullptr;
  PCSZ locale = "C";           // numbers and dates, e.g. "de_DE"
  PCSZ translation = nullptr;  // Qt resource path of Qt's own texts, or null
  MessageBoxTexts boxTexts;
  PCSZ allFilesFilter = "All files (*)";  // the file dialog's catch-all filter
  // The files the program opens, as "Lists (*.dta *.csv *.txt)": the file
  // dialog offers this filter first and starts with it, before the pattern
  // it is given and the catch-all; null: none.
  PCSZ programFilesFilter = nullptr;
  // A folder of the program's own files to open: the file dialog offers it
  // in its side bar, and starts there when the current folder has no file
  // of the kind asked for. A relative path is taken from the folder of the
  // executable. Null, or a folder that is not there: none.
  PCSZ fileDialogPlace = nullptr;
  // The module a null module handle names; null: the program has none.
  const ResourceModule* resources = nullptr;
};
