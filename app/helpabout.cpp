// SPDX-License-Identifier: GPL-3.0-or-later
// The help and about boxes; neither touches the match or the word list.
#include "app.h"

#include "version.h"

#include <string>

namespace {

constexpr PCSZ HELP_TEXT =
    "\nLeider ist hier nur eine kurze Einführung zu lesen. Um spielen zu können, müssen Sie "
    "'Laden' aus dem Menü 'Datei' wählen. Dort müssen Sie eine Datei auswählen. Dann kann es "
    "losgehen.\n\nMit Hilfe des Dialogs 'Optionen' können Sie noch wählen, ob Sie die Wörter per "
    "Zufall oder der Reihenfolge nach auswählen lassen wollen. Die Optionen werden nicht "
    "gespeichert.";

}  // namespace

void ShowHelp(HWND client) {
  WinMessageBox(HWND_DESKTOP, client, HELP_TEXT, "Hilfe", 0, MB_OK | MB_INFORMATION);
}

void ShowAbout(HWND client) {
  const std::string text = std::string("Zebrolin ") + ZEBROLIN_VERSION +
                           "\n\nEin Wortquiz als Fußballspiel gegen den Computer: Jede richtige "
                           "Antwort bringt den Ball nach links, jede falsche nach rechts.";
  WinMessageBox(HWND_DESKTOP, client, text.c_str(), "Über...", 0, MB_OK | MB_INFORMATION);
}
