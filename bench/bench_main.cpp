// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks run headless, with one application for the whole run.
#include "app.h"

#include <benchmark/benchmark.h>
#include <QByteArray>
#include <QtGlobal>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  hab = WinInitialize(0, ZebrolinProgram());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  WinTerminate(hab);
  return 0;
}
