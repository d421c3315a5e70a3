// The question dialog: one entry asked, the answer judged.
#include "match.h"

MRESULT QuestionDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return WinDefDlgProc(hwnd, msg, mp1, mp2); }
