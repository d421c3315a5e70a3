// SPDX-License-Identifier: GPL-3.0-or-later
#include "appfixture.h"

#include "startstate.h"
#include "widgets.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include <fstream>
#include <memory>

namespace {

// The running test's temporary folder, removed with all it holds when the
// test ends (or, for a test without the fixture, when the process does).
std::unique_ptr<QTemporaryDir> testFolder;

}  // namespace

void AppFixture::SetUp() {
  ResetGame();
  PmResetState();
  hab = WinInitialize(0, TestProgram());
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
  PmResetState();
  PmProcessEvents();
  ExpectNoStrayWindows();
  testFolder.reset();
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
  if (!testFolder) {
    testFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/zebrolin-tests-XXXXXX");
    EXPECT_TRUE(testFolder->isValid()) << testFolder->errorString().toStdString();
  }
  return testFolder->path().toStdString();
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

const PmProgram& TestProgram() {
  static const PmProgram program = [] {
    PmProgram p = ZebrolinProgram();
    p.fileDialogPlace = nullptr;
    return p;
  }();
  return program;
}

bool PlayEnabled() {
  const MRESULT attr =
      WinSendMsg(hwndMenu, MM_QUERYITEMATTR, MPFROM2SHORT(IDM_PLAY, TRUE), MPFROM2SHORT(MIA_DISABLED, 0));
  return (SHORT1FROMMR(attr) & MIA_DISABLED) == 0;
}
