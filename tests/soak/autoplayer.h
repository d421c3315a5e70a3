// SPDX-License-Identifier: GPL-3.0-or-later
// Answers every modal box and dialog of a session by itself: the file dialog
// with the next name, questions with a typed answer, boxes with their first
// button. Records what it saw.
#pragma once

#include "pm.h"
#include "pmtest.h"

#include <functional>
#include <map>
#include <string>

class AutoPlayer {
 public:
  AutoPlayer();
  ~AutoPlayer();

  std::string nextFile;
  // The answer typed into the next question; by default a wrong one.
  std::function<std::string()> answer = [] { return std::string("x"); };
  // The result a box with Yes and No gets.
  ULONG yesNo = MBID_YES;

  // Boxes seen, counted by title and by text (a long session would grow a
  // list of them).
  std::map<std::string, int> seen;
  int questions = 0;
  // How many boxes had this title or text.
  int Count(const std::string& titleOrText) const;
};
