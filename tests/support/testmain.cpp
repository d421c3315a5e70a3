// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry for everything that needs the window layer: headless Qt, one
// application for the whole run.
#include "app.h"
#include "appfixture.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QtGlobal>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  testing::InitGoogleTest(&argc, argv);
  hab = WinInitialize(0, TestProgram());
  const int result = RUN_ALL_TESTS();
  WinTerminate(hab);
  return result;
}
