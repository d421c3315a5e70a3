// SPDX-License-Identifier: GPL-3.0-or-later
// The first half of a turn: asking the current entry, and the abort question
// when the user cancels it.
#include "match.h"

#include "gamecontext.h"
#include "ids.h"
#include "practice.h"
#include "wordtable.h"

namespace {

constexpr PCSZ NO_ENTRY_TEXT =
    "Die geladene Datei enthält keinen vollständigen Eintrag.\n\n"
    "Jede Zeile muss so aussehen:\nAufgabe|Wort#Antwort\n"
    "und mit einem Zeilenende aus CR und LF abschließen.";

}  // namespace

void AskEntry(HWND client) {
  // A file without a complete record gives nothing to ask.
  if (wordTable.count <= 0) {
    WinMessageBox(HWND_DESKTOP, client, NO_ENTRY_TEXT, "Spielen", 0, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (match.currentIndex < 0 || match.currentIndex >= wordTable.count) match.currentIndex = 0;
  NoteMatchRunning();

  const ULONG result = WinDlgBox(HWND_DESKTOP, client, QuestionDlgProc, NULLHANDLE, IDD_QUESTION, nullptr);
  if (result == DID_CANCEL) {
    const ULONG answer = WinMessageBox(HWND_DESKTOP, client, "Willst Du wirklich aufhören?", "Spielen", 0,
                                       MB_YESNO | MB_ICONQUESTION);
    // No asks the same entry again, one level deeper.
    if (answer == MBID_NO)
      WinSendMsg(client, WM_COMMAND, MPFROMSHORT(IDM_PLAY), MPVOID);
    else
      EndMatch(client, "Spiel abgebrochen!");
    return;
  }
  NoteAnswer(match.currentIndex, match.lastAnswerRight != 0);
  // The answer given, the playfield shows what was right, or no longer.
  if (match.lastAnswerRight)
    HideRightAnswer(client);
  else
    ShowRightAnswer(client, wordTable.entries[match.currentIndex]);
  WinSendMsg(client, WM_COMMAND, MPFROMSHORT(CMD_START_MOVE), MPVOID);
}

void StartMove(HWND client) {
  WinStartTimer(gameContext.hab, client, TID_MOVE, MOVE_PERIOD_MS);
  WinStartTimer(gameContext.hab, client, TID_TURN_END, TURN_PERIOD_MS);
}
