// SPDX-License-Identifier: GPL-3.0-or-later
#include "turnsteps.h"

#include "app.h"

#include <gtest/gtest.h>

std::string NumberedEntries(int n) {
  std::string bytes;
  for (int i = 0; i < n; ++i) {
    const std::string k = std::to_string(i);
    bytes += "p" + k + "|w" + k + "#a" + k + "\r\n";
  }
  return bytes;
}

std::string ControlText(HWND dialog, ULONG id) {
  char text[256];
  WinQueryWindowText(WinWindowFromID(dialog, id), sizeof text, text);
  return text;
}

ModalScript::Step AnswerShown(Reply reply, std::vector<std::string>* prompts) {
  return [reply, prompts](ModalInfo& info) -> std::optional<ULONG> {
    EXPECT_EQ(info.kind, ModalKind::Dialog);
    EXPECT_EQ(info.dialogId, IDD_QUESTION);
    const std::string prompt = ControlText(info.hwnd, IDC_PROMPT);
    if (prompts) prompts->push_back(prompt);
    TypeText(info, reply == Reply::Right && !prompt.empty() ? "a" + prompt.substr(1) : "falsch");
    PressKey(info, Qt::Key_Return);
    return std::nullopt;
  };
}
