// SPDX-License-Identifier: GPL-3.0-or-later
#include "menulines.h"

#include "widgets.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

std::string Describe(int level, const QAction* a) {
  std::string line = std::to_string(level) + " ";
  if (a->isSeparator()) return line + "-";
  line += MenuLineText(a).toStdString();
  if (a->menu()) line += " [submenu]";
  if (!a->isEnabled()) line += " [disabled]";
  return line;
}

}  // namespace

std::vector<std::string> MenuLines(const QMenuBar* bar) {
  std::vector<std::string> lines;
  for (QAction* a : bar->actions()) {
    lines.push_back(Describe(0, a));
    if (QMenu* sub = a->menu())
      for (QAction* item : sub->actions()) lines.push_back(Describe(1, item));
  }
  return lines;
}
