// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh main window for each test, with the turn timers driven by hand and
// the program's state at its start values.
#pragma once

#include "app.h"
#include "match.h"
#include "modalscript.h"
#include "wordtable.h"

#include <gtest/gtest.h>

#include <string>

class AppFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sends a command as the menu or a key would, and runs what it posted.
  void Command(USHORT id);
  // Loads a file through the real load command, answering its dialog.
  void Load(const std::string& path);
  // Delivers timer messages as the real timers would.
  void Tick(int moveTicks);  // move ticks, then the end of the turn
  bool TimersRunning() const;
  // Invalidates the whole client window, as a goal or a reset does, and
  // runs the paint.
  void RepaintAll();

  HMQ hmq = NULLHANDLE;
  HWND frame = NULLHANDLE;
  HWND client = NULLHANDLE;
};

// Whether "Spielen" can be chosen in the main window's menu.
bool PlayEnabled();

// The test's own temporary folder, made when first asked for and removed
// with everything in it when the test ends.
std::string TempFolder();

// Zebrolin as it tells the layer about itself, less the folder of installed
// word lists, so that no test depends on what this machine has installed.
const PmProgram& TestProgram();
// Writes bytes to a new file in the test's temporary folder; returns its path.
std::string WriteTempFile(const std::string& name, const std::string& bytes);
