// SPDX-License-Identifier: GPL-3.0-or-later
// What Zebrolin tells the window layer about itself: its name, its German
// texts and locale, and its resources.
#include "app.h"
#include "installdirs.h"
#include "resources.h"

const PmProgram& ZebrolinProgram() {
  static const PmProgram program = [] {
    PmProgram p;
    p.name = "zebrolin";
    // Also what X11 title bars show for the goal boxes, which have no title:
    // Qt never leaves a title bar empty.
    p.shownName = "Zebrolin";
    p.locale = "de_DE";
    // Qt's own texts (file dialog, standard buttons), compiled into the
    // executable so they are German on any machine.
    p.translation = ":/i18n/qtbase_de.qm";
    p.boxTexts =
        MessageBoxTexts{"OK", "Abbrechen", "~Ja", "~Nein", "~Wiederholen", "A~bbruch", "~Ignorieren"};
    p.allFilesFilter = "Alle Dateien (*)";
    // Every list the load command reads: word files and other programs' lists.
    p.programFilesFilter = "Wortlisten (*.dta *.kvtml *.csv *.tsv *.txt)";
    p.fileDialogPlace = ZEBROLIN_WORD_LISTS_DIR;
    p.resources = &ZebrolinResources();
    return p;
  }();
  return program;
}
