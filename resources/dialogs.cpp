// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog templates 100 (the question) and 200 (the options), in dialog
// units from each dialog's lower left.
#include "resources.h"

namespace {
// Describes both dialogs as plain data, built anew on each call. The first row of each is the
// frame and the rest are its controls. The four numbers are x, y, width and height; y grows
// upwards, so the buttons at y 3 form the bottom row.
constexpr ULONG DIALOG_FRAME = WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER;
constexpr ULONG DIALOG_FRAME_FLAGS = FCF_TITLEBAR | FCF_DLGBORDER;
}  // namespace

// The framed box around the word is a control of its own, with id -1, and must move with the text:
// it spans 13 to 189 across and 44 to 56 up, the text 15 to 187 and 46 to 54, leaving 2 units on
// each side.
DialogTemplate QuestionDialog() {
  return DialogTemplate{
      IDD_QUESTION,
      {
          {WC_FRAME, IDD_QUESTION, "Deine Aufgabe:", 130, 100, 204, 75, DIALOG_FRAME, DIALOG_FRAME_FLAGS},
          {WC_STATIC, IDC_PROMPT, "", 7, 60, 190, 8, WS_VISIBLE | SS_TEXT | DT_CENTER | WS_GROUP, 0},
          {WC_STATIC, -1, "", 13, 44, 176, 12, WS_VISIBLE | SS_FGNDFRAME, 0},
          {WC_STATIC, IDC_WORD, " ", 15, 46, 172, 8, WS_VISIBLE | SS_TEXT | DT_CENTER | WS_GROUP, 0},
          {WC_ENTRYFIELD, IDC_ANSWER, "", 7, 22, 190, 8,
           WS_VISIBLE | ES_AUTOSCROLL | ES_MARGIN | ES_AUTOTAB | WS_TABSTOP, 0, "Antwort"},
          {WC_BUTTON, DID_OK, "~Ok", 55, 3, 40, 12, WS_VISIBLE | BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP, 0},
          {WC_BUTTON, DID_CANCEL, "~Abbruch", 110, 3, 40, 12, WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 0},
      }};
}

// WS_GROUP stands on the first radio button only, so both share a group and choosing one clears
// the other. The second must stay behind it without that style.
DialogTemplate OptionsDialog() {
  return DialogTemplate{
      IDD_OPTIONS,
      {
          {WC_FRAME, IDD_OPTIONS, "Optionen", 120, 80, 170, 65, DIALOG_FRAME, DIALOG_FRAME_FLAGS},
          {WC_STATIC, IDC_OPTIONS_LABEL, "Auswahl der Wörter:", 3, 45, 100, 8,
           WS_VISIBLE | SS_TEXT | DT_CENTER | WS_GROUP, 0},
          {WC_BUTTON, IDC_ORDER_RANDOM, "per Zufall", 15, 30, 100, 12,
           WS_VISIBLE | BS_AUTORADIOBUTTON | WS_GROUP, 0},
          {WC_BUTTON, IDC_ORDER_FILE, "der Reihenfolge der Datei nach", 15, 20, 140, 12,
           WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
          {WC_BUTTON, DID_OK, "~Ok", 25, 3, 40, 12, WS_VISIBLE | BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP, 0},
          {WC_BUTTON, DID_CANCEL, "~Abbruch", 80, 3, 40, 12, WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 0},
      }};
}
