// SPDX-License-Identifier: GPL-3.0-or-later
// Zebrolin's entry: the main window and its message loop.
#include "app.h"
#include "commandline.h"

int main(int argc, char** argv) {
  const CommandLine line = ReadCommandLine(argc, argv);
  if (line.action != CommandLine::Action::Play) return AnswerCommandLine(line);

  hab = WinInitialize(0, ZebrolinProgram());
  HMQ hmq = WinCreateMsgQueue(hab, 0);

  HWND client = NULLHANDLE;
  HWND frame = CreateMainWindow(&client);
  // Loaded once the loop runs and the window is on the screen, so that an
  // error box has it to stand on, exactly as after "Laden".
  if (!line.file.empty()) WinPostMsg(client, WM_LOAD_NAMED, MPFROMP(line.file.c_str()), MPVOID);

  QMSG qmsg;
  while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(hab, &qmsg);

  WinDestroyWindow(frame);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return 0;
}
