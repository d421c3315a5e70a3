// SPDX-License-Identifier: GPL-3.0-or-later
// Modal dialogs built from templates in dialog units.
#include "pmwindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

class DialogWidget : public QDialog {
 public:
  DialogWidget(HWND hwnd, QWidget* parent) : QDialog(parent), hwnd_(hwnd) {}

  // Controls in template order, each with the number of its group: a
  // control with WS_GROUP starts a new group.
  std::vector<std::pair<QWidget*, int>> groups;

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::KeyPress &&
        MoveInGroup(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(e)))
      return true;
    return QDialog::eventFilter(watched, e);
  }

  // Escape and the window manager's close come to the dialog procedure as
  // DID_CANCEL, which decides whether the dialog ends.
  void reject() override {
    if (PmWindow* d = Valid(hwnd_))
      CallProc(d, WM_COMMAND, MPFROMSHORT(USHORT(DID_CANCEL)), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
  }

 private:
  // The arrow keys move the focus to the previous or next control of the
  // same group, round at its ends; from a radio button, to the next radio
  // button of its group, as desktops do. A radio button reached so is
  // checked. Entry fields keep left and right for their text.
  bool MoveInGroup(QWidget* from, QKeyEvent* e) {
    int step = 0;
    switch (e->key()) {
      case Qt::Key_Up: step = -1; break;
      case Qt::Key_Down: step = 1; break;
      case Qt::Key_Left: step = qobject_cast<QLineEdit*>(from) ? 0 : -1; break;
      case Qt::Key_Right: step = qobject_cast<QLineEdit*>(from) ? 0 : 1; break;
      default: break;
    }
    if (step == 0 || e->modifiers() & ~Qt::KeypadModifier) return false;
    auto it = std::find_if(groups.begin(), groups.end(), [from](const auto& g) { return g.first == from; });
    if (it == groups.end()) return false;
    const bool amongRadios = qobject_cast<QRadioButton*>(from);
    std::vector<QWidget*> members;
    for (const auto& [w, group] : groups)
      if (group == it->second && w->focusPolicy() != Qt::NoFocus && w->isEnabled() &&
          (!amongRadios || qobject_cast<QRadioButton*>(w)))
        members.push_back(w);
    const auto at = std::find(members.begin(), members.end(), from);
    if (members.size() < 2 || at == members.end()) return false;
    const int n = int(members.size());
    QWidget* to = members[((at - members.begin()) + step + n) % n];
    to->setFocus(Qt::OtherFocusReason);
    if (auto* radio = qobject_cast<QRadioButton*>(to)) radio->setChecked(true);
    return true;
  }

  HWND hwnd_;
};

// Dialog units: a quarter of the font's average character width across, an
// eighth of its height up, so dialogs grow with the font and screen scale.
struct DialogUnits {
  double x;
  double y;
  int Px(int du) const { return int(du * x + 0.5); }
  int Py(int du) const { return int(du * y + 0.5); }
};

DialogUnits UnitsFor(const QFont& font) {
  QFontMetricsF fm(font);
  const double average =
      fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52.0;
  return DialogUnits{average / 4.0, fm.height() / 8.0};
}

// Accents above capitals (Ä, Å, É) and some descenders reach past the
// ascent and descent the font reports, so a text in a box of the font's
// height loses their tips. How far they reach, in pixels, and one more for
// the edge a smoothed glyph leaves.
QMargins InkOverhang(const QFont& font) {
  const QFontMetricsF fm(font);
  const QRectF ink = fm.tightBoundingRect(QStringLiteral("ÂÄÅÉÖÜÇgjpyÿ"));
  const int top = std::max(0, int(std::ceil(-ink.top() - fm.ascent()))) + 1;
  const int bottom = std::max(0, int(std::ceil(ink.bottom() - fm.descent()))) + 1;
  return QMargins(0, top, 0, bottom);
}

// Text controls reach past their units by the ink overhang of the
// dialog's font, `room`, so that no accent or descender is cut: a static
// text keeps its text where it was and lets clicks through to what lies
// below; an entry field grows evenly around its centred text.
QRect WithRoomForInk(QWidget* control, const QRect& geometry, const QMargins& room) {
  auto* label = qobject_cast<QLabel*>(control);
  if (!label && !qobject_cast<QLineEdit*>(control)) return geometry;
  if (label) {
    label->setContentsMargins(room);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  return geometry.marginsAdded(room);
}

Qt::Alignment AlignmentOf(ULONG style) {
  if (style & DT_CENTER) return Qt::AlignHCenter | Qt::AlignTop;
  if (style & DT_RIGHT) return Qt::AlignRight | Qt::AlignTop;
  return Qt::AlignLeft | Qt::AlignTop;
}

QWidget* CreateControl(HWND dialog, const std::string& cls, const DlgItemTemplate& t, QWidget* parent) {
  const QString text = QString::fromUtf8(t.text ? t.text : "");
  if (cls == WC_STATIC) {
    if ((t.style & 0xFF) == SS_FGNDFRAME) {
      auto* frame = new QFrame(parent);
      frame->setFrameStyle(QFrame::Box | QFrame::Plain);
      return frame;
    }
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);  // word-file texts are never markup
    label->setAlignment(AlignmentOf(t.style));
    return label;
  }
  if (cls == WC_ENTRYFIELD) {
    auto* edit = new QLineEdit(text, parent);
    edit->setMaxLength(ENTRYFIELD_DEFAULT_LIMIT);
    if (t.style & ES_AUTOTAB) {
      // A full field hands the focus on to the next control.
      QObject::connect(edit, &QLineEdit::textEdited, edit, [edit] {
        if (edit->text().size() >= edit->maxLength()) edit->nextInFocusChain()->setFocus(Qt::TabFocusReason);
      });
    }
    return edit;
  }
  if (cls == WC_BUTTON) {
    const ULONG kind = t.style & BS_PRIMARYSTYLES;
    QAbstractButton* button = nullptr;
    if (kind == BS_AUTORADIOBUTTON || kind == BS_RADIOBUTTON)
      button = new QRadioButton(parent);
    else if (kind == BS_AUTOCHECKBOX || kind == BS_CHECKBOX)
      button = new QCheckBox(parent);
    else
      button = new QPushButton(parent);
    button->setText(MnemonicText(t.text));
    if (auto* push = qobject_cast<QPushButton*>(button)) {
      push->setDefault(t.style & BS_DEFAULT);
      const USHORT id = USHORT(t.id);
      QObject::connect(push, &QPushButton::clicked, push, [dialog, id] {
        WinPostMsg(dialog, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
      });
    }
    return button;
  }
  return new QWidget(parent);
}

// A group of radio buttons is one stop of Tab, at its checked button (the
// first while none is), whatever WS_TABSTOP its buttons carry: without it
// a group whose buttons have none could not be reached from the keyboard.
void MakeOneTabStop(QButtonGroup* group) {
  const auto place = [group] {
    const QList<QAbstractButton*> buttons = group->buttons();
    QAbstractButton* stop = group->checkedButton();
    if (!stop && !buttons.isEmpty()) stop = buttons.front();
    for (QAbstractButton* b : buttons) b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
  };
  place();
  QObject::connect(group, &QButtonGroup::buttonToggled, group, place);
}

Qt::FocusPolicy FocusPolicyOf(const DlgItemTemplate& t, QWidget* w) {
  if (t.style & WS_TABSTOP) return Qt::StrongFocus;
  if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)) return Qt::ClickFocus;
  return Qt::NoFocus;
}

const DialogTemplate* FindTemplate(HMODULE resources, ULONG id) {
  for (const DialogTemplate& t : ModuleOf(resources).dialogs)
    if (t.id == id && !t.items.empty()) return &t;
  return nullptr;
}

HWND BuildDialog(const DialogTemplate& tmpl, HWND owner, PFNWP proc, QWidget*& firstTabStop) {
  const DlgItemTemplate& frameItem = tmpl.items.front();
  // A dialog without a procedure of its own gets the default one, so that
  // its buttons and Escape end it.
  HWND hwnd = RegisterWindow(
      std::make_unique<PmWindow>(PmWindow::Kind::Dialog, ULONG(frameItem.id), proc ? proc : WinDefDlgProc));
  PmWindow* d = Valid(hwnd);
  d->owner = owner;
  d->windowClass = WC_FRAME;
  d->style = frameItem.style;
  auto* dialog = new DialogWidget(hwnd, TopLevelOf(owner));
  d->widget = dialog;

  Qt::WindowFlags wf = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (frameItem.frameFlags & FCF_SYSMENU) wf |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  dialog->setWindowFlags(wf);
  dialog->setWindowTitle(QString::fromUtf8(frameItem.text ? frameItem.text : ""));

  const DialogUnits du = UnitsFor(dialog->font());
  const QMargins inkRoom = InkOverhang(dialog->font());
  const int width = du.Px(frameItem.cx);
  const int height = du.Py(frameItem.cy);
  dialog->setFixedSize(width, height);

  QButtonGroup* group = nullptr;
  int groupNumber = 0;
  firstTabStop = nullptr;
  for (size_t i = 1; i < tmpl.items.size(); ++i) {
    const DlgItemTemplate& t = tmpl.items[i];
    // A control that names no class is one of no known class: a bare window.
    const std::string windowClass = t.windowClass ? t.windowClass : "";
    QWidget* w = CreateControl(hwnd, windowClass, t, dialog);
    // Pixel edges are rounded from dialog units, so neighbours stay neighbours.
    int left = du.Px(t.x), bottom = du.Py(t.y);
    int right = du.Px(t.x + t.cx), top = du.Py(t.y + t.cy);
    if (windowClass == WC_ENTRYFIELD && (t.style & ES_MARGIN)) {
      const int m = du.Py(2);
      left -= m;
      right += m;
      bottom -= m;
      top += m;
    }
    w->setGeometry(WithRoomForInk(w, ToQtRect(height, left, bottom, right - left, top - bottom), inkRoom));
    w->setFocusPolicy(FocusPolicyOf(t, w));
    if (t.accessibleName) w->setAccessibleName(QString::fromUtf8(t.accessibleName));
    if (!firstTabStop && (t.style & WS_TABSTOP)) firstTabStop = w;

    // WS_GROUP starts a group; its radio buttons keep one checked.
    if (t.style & WS_GROUP) {
      group = nullptr;
      ++groupNumber;
    }
    dialog->groups.emplace_back(w, groupNumber);
    w->installEventFilter(dialog);
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
      if (!group) group = new QButtonGroup(dialog);
      group->addButton(radio);
    }

    HWND control =
        RegisterWindow(std::make_unique<PmWindow>(PmWindow::Kind::Control, ULONG(USHORT(t.id)), ControlProc));
    PmWindow* c = Valid(control);
    c->parent = hwnd;
    c->owner = hwnd;
    c->windowClass = windowClass;
    c->style = t.style;
    c->widget = w;
    d->children.push_back(control);
  }

  for (QButtonGroup* g : dialog->findChildren<QButtonGroup*>(Qt::FindDirectChildrenOnly)) MakeOneTabStop(g);
  InstallHelpKey(dialog, hwnd);

  // Parent HWND_DESKTOP: the template's position counts from the screen's lower left.
  MoveOnDesktop(dialog, du.Px(frameItem.x), du.Py(frameItem.y), height);
  return hwnd;
}

}  // namespace

ULONG WinDlgBox(HWND, HWND owner, PFNWP dialogProc, HMODULE resources, ULONG dialogId, PVOID createParams) {
  const DialogTemplate* tmpl = FindTemplate(resources, dialogId);
  if (!tmpl || QuitTaken()) return DID_ERROR;

  QWidget* tabStop = nullptr;
  HWND hwnd = BuildDialog(*tmpl, owner, dialogProc, tabStop);
  // The procedure may destroy the dialog in any message, or its owner and
  // with it the dialog's widget: both are checked after each call.
  const QPointer<QDialog> dialog = static_cast<QDialog*>(WidgetOf(hwnd));
  const QPointer<QWidget> firstTabStop = tabStop;

  const MRESULT focusChanged =
      CallProc(Valid(hwnd), WM_INITDLG, MPFROMP(WindowOfWidget(firstTabStop)), MPFROMP(createParams));
  const PmWindow* d = Valid(hwnd);
  if (!d || !dialog) {
    WinDestroyWindow(hwnd);
    return DID_ERROR;
  }
  if (!LONGFROMMR(focusChanged) && firstTabStop) firstTabStop->setFocus(Qt::TabFocusReason);
  // A dialog dismissed while it was being set up never shows.
  if (const std::optional<ULONG> early = d->dismissed) {
    WinDestroyWindow(hwnd);
    return *early;
  }

  ModalRun run(ModalRun::Kind::Dialog);
  run.hwnd = hwnd;
  run.dialogId = dialogId;
  run.end = [hwnd](ULONG result) { WinDismissDlg(hwnd, result); };
  const int result = RunModal(dialog, run, [dialog] { return dialog ? dialog->exec() : int(DID_ERROR); });
  // A dialog that went while it ran, with its owner, gave no answer.
  const bool gone = !dialog;
  WinDestroyWindow(hwnd);
  return gone ? DID_ERROR : ULONG(result);
}

BOOL WinDismissDlg(HWND hwnd, ULONG result) {
  PmWindow* d = Valid(hwnd);
  auto* dialog = d ? qobject_cast<QDialog*>(d->widget.data()) : nullptr;
  if (!dialog) return FALSE;
  d->dismissed = result;
  dialog->done(int(result));
  return TRUE;
}

MRESULT WinDefDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_COMMAND: WinDismissDlg(hwnd, SHORT1FROMMP(mp1)); return MRFROMLONG(0);
    // Help the dialog does not give itself is its owner's to give.
    case WM_HELP: {
      const PmWindow* d = Valid(hwnd);
      return d ? WinSendMsg(d->owner, WM_HELP, mp1, mp2) : MRFROMLONG(0);
    }
    case WM_INITDLG: return MRFROMLONG(FALSE);
    default: return MRFROMLONG(0);
  }
}

MRESULT WinSendDlgItemMsg(HWND dialog, ULONG itemId, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinSendMsg(WinWindowFromID(dialog, itemId), msg, mp1, mp2);
}
