// SPDX-License-Identifier: GPL-3.0-or-later
// The layer's own procedure for dialog controls: check marks of buttons and
// the text limit of entry fields.
#include "pmwindow.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>

MRESULT ControlProc(HWND control, ULONG msg, MPARAM mp1, MPARAM) {
  QWidget* w = WidgetOf(control);
  auto* button = qobject_cast<QAbstractButton*>(w);
  switch (msg) {
    case BM_SETCHECK:
      if (!button) return MRFROMLONG(0);
      button->setChecked(SHORT1FROMMP(mp1) != 0);
      return MRFROMLONG(0);
    case BM_QUERYCHECK: return MRFROMLONG(button && button->isChecked() ? 1 : 0);
    case BM_QUERYCHECKINDEX: {
      // Sent to the first button of a group: which one is checked, from 0.
      QButtonGroup* group = button ? button->group() : nullptr;
      if (!group) return MRFROMLONG(button && button->isChecked() ? 0 : ULONG(-1));
      const auto buttons = group->buttons();
      for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked()) return MRFROMLONG(ULONG(i));
      return MRFROMLONG(ULONG(-1));
    }
    case EM_SETTEXTLIMIT:
      if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setMaxLength(SHORT1FROMMP(mp1));
      return MRFROMLONG(TRUE);
    default: return MRFROMLONG(0);
  }
}
