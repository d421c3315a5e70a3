// SPDX-License-Identifier: GPL-3.0-or-later
// The frame's menu bar and accelerator table, built from resource tables.
// Choices reach the client as posted WM_COMMAND (or WM_HELP) messages.
#include "pmwindow.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {

const char* const ITEM_ID_PROPERTY = "pmItemId";

void PostChoice(HWND client, USHORT id, ULONG style, USHORT source) {
  const ULONG msg = (style & MIS_HELP) ? WM_HELP : WM_COMMAND;
  WinPostMsg(client, msg, MPFROMSHORT(id), MPFROM2SHORT(source, FALSE));
}

// A menu item that knows whether its key or the menu chose it.
class MenuItemAction : public QAction {
 public:
  using QAction::QAction;
  bool chosenByKey = false;

 protected:
  bool event(QEvent* e) override {
    if (e->type() != QEvent::Shortcut) return QAction::event(e);
    chosenByKey = true;
    const bool done = QAction::event(e);
    chosenByKey = false;
    return done;
  }
};

QAction* AddItem(QWidget* container, const MenuItemTemplate& item, HWND frame) {
  QAction* action = nullptr;
  if (item.style & MIS_SEPARATOR) {
    action = new QAction(container);
    action->setSeparator(true);
  } else {
    // "~Laden\tF2": the item's name, then the key that chooses it too. The
    // key becomes the action's shortcut, which the menu shows in its key
    // column and screen readers read as the item's key binding; it acts
    // only where the accelerator table gives the item that key.
    const QString text = MnemonicText(item.text);
    const qsizetype tab = text.indexOf(u'\t');
    action = new MenuItemAction(tab < 0 ? text : text.left(tab), container);
    if (tab >= 0) {
      action->setShortcut(QKeySequence::fromString(text.mid(tab + 1), QKeySequence::PortableText));
      action->setShortcutContext(Qt::WidgetShortcut);
    }
  }
  action->setProperty(ITEM_ID_PROPERTY, int(item.id));
  action->setEnabled(!(item.attribute & MIA_DISABLED));
  if (item.attribute & MIA_CHECKED) {
    action->setCheckable(true);
    action->setChecked(true);
  }
  if (!(item.style & (MIS_SEPARATOR | MIS_SUBMENU))) {
    const USHORT id = USHORT(item.id);
    const ULONG style = item.style;
    auto* choice = static_cast<MenuItemAction*>(action);
    QObject::connect(action, &QAction::triggered, action, [frame, id, style, choice] {
      PostChoice(WinWindowFromID(frame, FID_CLIENT), id, style,
                 choice->chosenByKey ? CMDSRC_ACCELERATOR : CMDSRC_MENU);
    });
  }
  container->addAction(action);
  return action;
}

QAction* FindItem(const QList<QAction*>& actions, USHORT id, bool includeSubmenus) {
  for (QAction* a : actions) {
    if (a->property(ITEM_ID_PROPERTY).toInt() == SHORT(id) && !a->isSeparator()) return a;
    if (includeSubmenus && a->menu()) {
      if (QAction* found = FindItem(a->menu()->actions(), id, true)) return found;
    }
  }
  return nullptr;
}

QKeySequence KeyOf(const AccelEntry& e) {
  Qt::Key key = Qt::Key_unknown;
  if (e.flags & AF_VIRTUALKEY) {
    switch (e.key) {
      case VK_F1: key = Qt::Key_F1; break;
      case VK_F2: key = Qt::Key_F2; break;
      case VK_F3: key = Qt::Key_F3; break;
      case VK_F4: key = Qt::Key_F4; break;
      case VK_F5: key = Qt::Key_F5; break;
      case VK_ENTER: key = Qt::Key_Return; break;
      case VK_ESC: key = Qt::Key_Escape; break;
      default: return QKeySequence();
    }
  } else {
    // Qt names a letter key by its capital.
    key = Qt::Key(QChar(e.key).toUpper().unicode());
  }
  Qt::KeyboardModifiers modifiers;
  if (e.flags & AF_ALT) modifiers |= Qt::AltModifier;
  if (e.flags & AF_CONTROL) modifiers |= Qt::ControlModifier;
  if (e.flags & AF_SHIFT) modifiers |= Qt::ShiftModifier;
  return QKeySequence(QKeyCombination(modifiers, key));
}

QMenuBar* BarOf(HWND menu) {
  PmWindow* m = Valid(menu);
  return m ? qobject_cast<QMenuBar*>(m->widget.data()) : nullptr;
}

// The menu item of this command that shows this key, if there is one.
QAction* ItemWithKey(HWND menu, USHORT command, const QKeySequence& key) {
  QMenuBar* bar = BarOf(menu);
  QAction* item = bar ? FindItem(bar->actions(), command, true) : nullptr;
  return item && !key.isEmpty() && item->shortcut() == key ? item : nullptr;
}

}  // namespace

HWND CreateMenuWindow(HWND frame, const MenuTemplate& menu) {
  HWND hwnd = RegisterWindow(std::make_unique<PmWindow>(PmWindow::Kind::Menu, FID_MENU, MenuProc));
  PmWindow* m = Valid(hwnd);
  m->parent = frame;
  m->owner = frame;
  Valid(frame)->children.push_back(hwnd);
  auto* bar = new QMenuBar();
  bar->setNativeMenuBar(false);
  m->widget = bar;

  QMenu* submenu = nullptr;
  for (const MenuItemTemplate& item : menu.items) {
    if (item.level == 0) {
      QAction* action = AddItem(bar, item, frame);
      submenu = nullptr;
      if (item.style & MIS_SUBMENU) {
        submenu = new QMenu(action->text(), bar);
        action->setMenu(submenu);
      }
    } else if (submenu) {
      AddItem(submenu, item, frame);
    }
  }
  return hwnd;
}

MRESULT MenuProc(HWND menu, ULONG msg, MPARAM mp1, MPARAM mp2) {
  QMenuBar* bar = BarOf(menu);
  if (!bar) return MRFROMLONG(0);
  switch (msg) {
    case MM_SETITEMATTR: {
      QAction* a = FindItem(bar->actions(), SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0);
      if (!a) return MRFROMLONG(FALSE);
      const USHORT mask = SHORT1FROMMP(mp2);
      const USHORT value = SHORT2FROMMP(mp2);
      if (mask & MIA_DISABLED) a->setEnabled(!(value & MIA_DISABLED));
      if (mask & MIA_CHECKED) {
        a->setCheckable(true);
        a->setChecked(value & MIA_CHECKED);
      }
      return MRFROMLONG(TRUE);
    }
    case MM_QUERYITEMATTR: {
      QAction* a = FindItem(bar->actions(), SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0);
      if (!a) return MRFROMLONG(0);
      USHORT attr = 0;
      if (!a->isEnabled()) attr |= MIA_DISABLED;
      if (a->isChecked()) attr |= MIA_CHECKED;
      return MRFROMSHORT(attr & SHORT1FROMMP(mp2));
    }
    case MM_QUERYITEMCOUNT: return MRFROMLONG(ULONG(bar->actions().size()));
    default: return MRFROMLONG(0);
  }
}

bool IsMenuItemEnabled(HWND menu, USHORT id) {
  QMenuBar* bar = BarOf(menu);
  if (!bar) return true;
  QAction* a = FindItem(bar->actions(), id, true);
  return !a || a->isEnabled();
}

void InstallHelpKey(QWidget* window, HWND target) {
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window);
  help->setContext(Qt::WindowShortcut);
  QObject::connect(help, &QShortcut::activated, window, [target] {
    WinPostMsg(target, WM_HELP, MPVOID, MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
  });
}

void InstallAccelerators(HWND frame, HWND client, HWND menu, const AccelTableTemplate& table) {
  QWidget* frameWidget = WidgetOf(frame);
  for (const AccelEntry& e : table.entries) {
    // The item that shows this key for this command takes it itself: two
    // shortcuts on one key would be ambiguous whenever both apply (once Alt
    // has given the menu bar the focus), and neither would act.
    if (QAction* item = ItemWithKey(menu, e.command, KeyOf(e))) {
      item->setShortcutContext(Qt::WindowShortcut);
      continue;
    }
    auto* shortcut = new QShortcut(KeyOf(e), frameWidget);
    shortcut->setContext(Qt::WindowShortcut);
    const USHORT command = e.command;
    QObject::connect(shortcut, &QShortcut::activated, frameWidget, [client, menu, command] {
      // A key whose menu item is disabled does nothing, as its item does.
      if (!IsMenuItemEnabled(menu, command)) return;
      PostChoice(client, command, 0, CMDSRC_ACCELERATOR);
    });
  }
}
