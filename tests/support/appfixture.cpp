#include "appfixture.h"

#include "loadcommand.h"
#include "widgets.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <fstream>

void AppFixture::SetUp() {
  match = INITIAL_MATCH;
  randomState = RANDOM_START;
  EmptyWordTable(wordTable);
  wordTable.count = 0;
  wordTableEncoding = TextEncoding::Utf8;
  hab = WinInitialize(0, ZebrolinProgram());
  hmq = WinCreateMsgQueue(hab, 0);
  PmSetManualTimers(true);
  frame = CreateMainWindow(&client);
  PmWidget(frame)->show();
  PmProcessEvents();
}

void AppFixture::TearDown() {
  PmSetModalHook(nullptr);
  WinDestroyWindow(frame);
  WinDestroyMsgQueue(hmq);
  PmSetManualTimers(false);
  PmProcessEvents();
  ExpectNoStrayWindows();
}

void AppFixture::Command(USHORT id) {
  WinPostMsg(client, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  PmProcessEvents();
}

void AppFixture::Load(const std::string& path) {
  ModalScript script;
  script.File(path);
  Command(IDM_LOAD);
  ASSERT_TRUE(script.done());
}

void AppFixture::Tick(int moveTicks) {
  for (int i = 0; i < moveTicks; ++i) PmFireTimer(client, TID_MOVE);
  PmFireTimer(client, TID_TURN_END);
}

bool AppFixture::TimersRunning() const {
  return PmTimerRunning(client, TID_MOVE) || PmTimerRunning(client, TID_TURN_END);
}

std::string TempFolder() {
  const QString dir =
      QDir::tempPath() + "/zebrolin-tests-" + QString::number(QCoreApplication::applicationPid());
  QDir().mkpath(dir);
  return dir.toStdString();
}

std::string WriteTempFile(const std::string& name, const std::string& bytes) {
  const std::string path = TempFolder() + "/" + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

void AppFixture::RepaintAll() {
  WinInvalidateRect(client, nullptr, TRUE);
  PmProcessEvents();
}
