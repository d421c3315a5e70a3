// SPDX-License-Identifier: GPL-3.0-or-later
// Steps for whole turns: word files of numbered entries, answering the live
// question dialog by what it shows, and watching what the client repaints.
#pragma once

#include "modalscript.h"
#include "widgets.h"

#include <string>
#include <vector>

// A word file of n entries "p0|w0#a0" CR LF, "p1|w1#a1" CR LF, ...
std::string NumberedEntries(int n);

// The text of a control of a live dialog, as the program would read it.
std::string ControlText(HWND dialog, ULONG id);

// Answers the question dialog with the right answer for the numbered entry
// it shows ("aN" for "pN"), or with a wrong one, noting the prompt shown.
enum class Reply { Right, Wrong };
ModalScript::Step AnswerShown(Reply reply, std::vector<std::string>* prompts = nullptr);
