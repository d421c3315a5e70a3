// The options dialog: entries at random or in the order of the file.
#include "match.h"

void ShowOptions(HWND) {}
MRESULT OptionsDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) { return WinDefDlgProc(hwnd, msg, mp1, mp2); }
