// SPDX-License-Identifier: GPL-3.0-or-later
// The question dialog: the current entry's prompt and word are shown, the
// typed answer is compared byte for byte with the entry's answer.
#include "match.h"

#include "gamecontext.h"
#include "ids.h"
#include "wordtable.h"

#include <string>

namespace {

constexpr std::size_t ANSWER_BUFFER = 30;
// Room for every character an entry field takes, in UTF-8.
constexpr LONG TYPED_BUFFER = ENTRYFIELD_DEFAULT_LIMIT * 4 + 1;

const WordEntry& CurrentEntry() {
  const LONG i = match.currentIndex;
  return wordTable.entries[i >= 0 && i < WORD_TABLE_SIZE ? i : 0];
}

// The typed text as the word file writes it, cut to the 29 bytes of the
// answer buffer; nothing when the file's code page cannot write it.
std::optional<std::string> AnswerBytes(const char* typed) {
  std::optional<std::string> bytes = EncodeText(typed, wordTableEncoding);
  if (!bytes) return std::nullopt;
  if (wordTableEncoding == TextEncoding::Utf8) return CutUtf8(*bytes, ANSWER_BUFFER - 1);
  return bytes->substr(0, ANSWER_BUFFER - 1);
}

void ShowEntry(HWND dialog) {
  const WordEntry& entry = CurrentEntry();
  WinSetWindowText(WinWindowFromID(dialog, IDC_PROMPT), DecodeText(entry.prompt, wordTableEncoding).c_str());
  WinSetWindowText(WinWindowFromID(dialog, IDC_WORD), DecodeText(entry.word, wordTableEncoding).c_str());
}

void JudgeAnswer(HWND dialog) {
  char typed[TYPED_BUFFER];
  WinQueryWindowText(WinWindowFromID(dialog, IDC_ANSWER), sizeof typed, typed);
  WinDismissDlg(dialog, DID_OK);
  const std::optional<std::string> answer = AnswerBytes(typed);
  match.lastAnswerRight = answer && *answer == CurrentEntry().answer ? 1 : 0;
}

}  // namespace

MRESULT QuestionDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG: ShowEntry(hwnd); return MRFROMLONG(0);
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK: JudgeAnswer(hwnd); break;
        case DID_CANCEL: WinDismissDlg(hwnd, DID_CANCEL); break;
        default: break;
      }
      return MRFROMLONG(0);
    default: return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
