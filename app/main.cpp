// Zebrolin's entry: the main window and its message loop.
#include "app.h"

int main() {
  hab = WinInitialize(0, ZebrolinProgram());
  HMQ hmq = WinCreateMsgQueue(hab, 0);

  HWND client = NULLHANDLE;
  HWND frame = CreateMainWindow(&client);

  QMSG qmsg;
  while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(hab, &qmsg);

  WinDestroyWindow(frame);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return 0;
}
