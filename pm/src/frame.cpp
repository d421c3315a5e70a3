// SPDX-License-Identifier: GPL-3.0-or-later
// Window classes, the standard frame window with its client, window
// relations, and the texts of windows: shown and for assistive tools.
#include "pmwindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPaintEvent>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <unordered_map>
#include <vector>

namespace {

// What the old frame spent around its client: a one-pixel border, a title bar
// and a menu bar. The client keeps the size it had inside a frame of a given
// outer size, whatever the window manager draws around it now.
constexpr int BORDER = 1;
constexpr int TITLE_BAR_HEIGHT = 20;
constexpr int MENU_BAR_HEIGHT = 20;

struct WindowClass {
  PFNWP proc;
  ULONG style;
};

std::unordered_map<std::string, WindowClass>& Classes() {
  static std::unordered_map<std::string, WindowClass> classes;
  return classes;
}

// The one local file a drag carries, or nothing: several files, anything
// but a local file, and a drag that may not copy are refused, and so is
// every drag while a modal box or dialog keeps the program's commands away.
QString DroppedFile(const QDropEvent& e) {
  if (AnyModalOpen() || !(e.possibleActions() & Qt::CopyAction) || !e.mimeData()) return QString();
  const QList<QUrl> urls = e.mimeData()->urls();
  return urls.size() == 1 && urls.front().isLocalFile() ? urls.front().toLocalFile() : QString();
}

class ClientWidget : public QWidget {
 public:
  explicit ClientWidget(HWND hwnd) : hwnd_(hwnd) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  void paintEvent(QPaintEvent* e) override { DeliverPaint(hwnd_, e); }

 private:
  HWND hwnd_;
};

// The renditions of an icon: where each is and its size. Copied out of the
// resource module, which need not outlive the window.
struct IconFile {
  QString path;
  int size;
};

std::vector<IconFile> IconFiles(const ResourceModule& module, ULONG id) {
  std::vector<IconFile> files;
  for (const PictureResource& r : module.icons)
    if (r.id == id) files.push_back(IconFile{QString::fromUtf8(r.path), r.size});
  return files;
}

class FrameWidget : public QWidget {
 public:
  explicit FrameWidget(HWND hwnd) : hwnd_(hwnd) {}
  HWND client = NULLHANDLE;

  // Decoding every rendition of the icon takes longer than drawing the
  // whole window, so the icon is set once the window's first picture is on
  // the screen.
  void SetIconLater(std::vector<IconFile> files) { iconFiles_ = std::move(files); }

 protected:
  // A file is only ever copied: a drop that moved it would let the file
  // manager delete the user's file.
  void dragEnterEvent(QDragEnterEvent* e) override {
    if (DroppedFile(*e).isEmpty()) {
      e->ignore();
      return;
    }
    e->setDropAction(Qt::CopyAction);
    e->accept();
  }

  // The client hears of the file once the drop has ended, so that the
  // program that it came from is not kept waiting while a box is open. A
  // box or dialog may have opened in between (a timer's, from the queue
  // ahead of the file): the file is then refused as a drop onto it would be.
  void dropEvent(QDropEvent* e) override {
    const QByteArray name = QFile::encodeName(DroppedFile(*e));
    if (name.isEmpty()) {
      e->ignore();
      return;
    }
    e->setDropAction(Qt::CopyAction);
    e->accept();
    QMetaObject::invokeMethod(
        this,
        [to = client, name] {
          if (!AnyModalOpen()) WinSendMsg(to, WM_DROPFILE, MPFROMP(name.constData()), MPVOID);
        },
        Qt::QueuedConnection);
  }

  // The window manager's close reaches the client as WM_CLOSE; the program
  // decides what happens, so nothing closes behind its back.
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    WinSendMsg(client ? client : hwnd_, WM_CLOSE, MPVOID, MPVOID);
  }

  void showEvent(QShowEvent* e) override {
    QWidget::showEvent(e);
    if (!iconFiles_.empty() && windowHandle()) windowHandle()->installEventFilter(this);
  }

  // The window draws its picture as it handles its first expose; the icon
  // is loaded from the queue after that.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
      watched->removeEventFilter(this);
      QMetaObject::invokeMethod(this, &FrameWidget::LoadIcon, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, e);
  }

 private:
  void LoadIcon() {
    QIcon icon;
    for (const IconFile& f : iconFiles_) icon.addFile(f.path, QSize(f.size, f.size));
    iconFiles_.clear();
    setWindowIcon(icon);
  }

  HWND hwnd_;
  std::vector<IconFile> iconFiles_;
};

// Screen readers announce a top-level window by its role; Qt gives a plain
// widget the role of a client area, which they read as a mere "filler".
QAccessibleInterface* FrameAccessible(const QString&, QObject* object) {
  if (auto* frame = dynamic_cast<FrameWidget*>(object))
    return new QAccessibleWidget(frame, QAccessible::Window);
  return nullptr;
}

QSize ClientSizeForFrame(HWND frame, int cx, int cy) {
  PmWindow* f = Valid(frame);
  int chrome = BORDER * 2;
  int height = cy - chrome;
  if (f->style & FCF_TITLEBAR) height -= TITLE_BAR_HEIGHT;
  if (WinWindowFromID(frame, FID_MENU)) height -= MENU_BAR_HEIGHT;
  return QSize(std::max(0, cx - chrome), std::max(0, height));
}

// A window already being destroyed is left to the call that destroys it: its
// procedure, or a child's, may ask for it again in WM_DESTROY.
void DestroyTree(HWND hwnd) {
  PmWindow* window = Valid(hwnd);
  if (!window || window->destroying) return;
  window->destroying = true;
  for (HWND child : std::vector<HWND>(window->children)) DestroyTree(child);
  WinSendMsg(hwnd, WM_DESTROY, MPVOID, MPVOID);
  window = Valid(hwnd);
  if (!window) return;
  StopTimers(window);
  if (PmWindow* parent = Valid(window->parent)) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
  }
  UnregisterWindow(hwnd);
}

}  // namespace

const PCSZ WC_FRAME = "#frame";
const PCSZ WC_STATIC = "#static";
const PCSZ WC_BUTTON = "#button";
const PCSZ WC_ENTRYFIELD = "#entryfield";

BOOL WinRegisterClass(HAB, PCSZ className, PFNWP proc, ULONG classStyle, ULONG) {
  if (!className || !proc) return FALSE;
  Classes()[className] = WindowClass{proc, classStyle};
  return TRUE;
}

HWND WinCreateStdWindow(HWND, ULONG frameStyle, ULONG* createFlags, PCSZ className, PCSZ title,
                        ULONG clientStyle, HMODULE resources, ULONG resourceId, HWND* client) {
  const ULONG flags = createFlags ? *createFlags : 0;
  const ResourceModule& module = ModuleOf(resources);

  static const bool accessible = (QAccessible::installFactory(FrameAccessible), true);
  (void)accessible;

  auto frameWindow = std::make_unique<PmWindow>(PmWindow::Kind::Frame, resourceId, WinDefWindowProc);
  HWND frame = RegisterWindow(std::move(frameWindow));
  PmWindow* f = Valid(frame);
  f->style = flags;
  f->windowClass = WC_FRAME;
  auto* frameWidget = new FrameWidget(frame);
  f->widget = frameWidget;

  Qt::WindowFlags wf = Qt::Window | Qt::CustomizeWindowHint;
  if (flags & FCF_TITLEBAR) wf |= Qt::WindowTitleHint;
  if (flags & FCF_SYSMENU) wf |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (flags & FCF_MINBUTTON) wf |= Qt::WindowMinimizeButtonHint;
  if (flags & FCF_MAXBUTTON) wf |= Qt::WindowMaximizeButtonHint;
  frameWidget->setWindowFlags(wf);
  frameWidget->setWindowTitle(QString::fromUtf8(title ? title : ""));
  frameWidget->setAccessibleName(frameWidget->windowTitle());

  auto* layout = new QVBoxLayout(frameWidget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (!(flags & FCF_SIZEBORDER)) layout->setSizeConstraint(QLayout::SetFixedSize);

  HWND menu = NULLHANDLE;
  if (flags & FCF_MENU) {
    for (const MenuTemplate& m : module.menus)
      if (m.id == resourceId) menu = CreateMenuWindow(frame, m);
    if (PmWindow* mw = Valid(menu)) layout->setMenuBar(qobject_cast<QMenuBar*>(mw->widget.data()));
  }

  HWND clientHwnd = NULLHANDLE;
  auto cls = className ? Classes().find(className) : Classes().end();
  if (cls != Classes().end()) {
    clientHwnd =
        RegisterWindow(std::make_unique<PmWindow>(PmWindow::Kind::Client, FID_CLIENT, cls->second.proc));
    PmWindow* c = Valid(clientHwnd);
    c->windowClass = className;
    c->style = clientStyle;
    c->parent = frame;
    c->owner = frame;
    f->children.push_back(clientHwnd);
    auto* clientWidget = new ClientWidget(clientHwnd);
    c->widget = clientWidget;
    frameWidget->client = clientHwnd;
    frameWidget->setAcceptDrops(cls->second.style & CS_ACCEPTFILES);
    layout->addWidget(clientWidget);
    clientWidget->setFixedSize(ClientSizeForFrame(frame, 0, 0).expandedTo(QSize(1, 1)));
  }

  // F1 asks the client for help, whatever the program's keys are.
  if (clientHwnd) InstallHelpKey(frameWidget, clientHwnd);

  if (flags & FCF_ACCELTABLE) {
    for (const AccelTableTemplate& t : module.accelTables)
      if (t.id == resourceId) InstallAccelerators(frame, clientHwnd, menu, t);
  }

  if (client) *client = clientHwnd;
  if (PmWindow* c = Valid(clientHwnd)) CallProc(c, WM_CREATE, MPVOID, MPVOID);
  // A client may destroy its frame as it is created: then nothing was made.
  if (!Valid(frame)) {
    if (client) *client = NULLHANDLE;
    return NULLHANDLE;
  }

  // Shown once the message loop runs, after the program has placed it.
  if (frameStyle & WS_VISIBLE) {
    QMetaObject::invokeMethod(
        frameWidget,
        [frameWidget] {
          if (!frameWidget->isVisible()) frameWidget->show();
        },
        Qt::QueuedConnection);
  }
  if (flags & FCF_ICON) frameWidget->SetIconLater(IconFiles(module, resourceId));
  return frame;
}

BOOL WinSetWindowPos(HWND hwnd, HWND, LONG x, LONG y, LONG cx, LONG cy, ULONG flags) {
  PmWindow* window = Valid(hwnd);
  if (!window || !window->widget) return FALSE;
  QWidget* w = window->widget;
  if ((flags & SWP_SIZE) && window->kind == PmWindow::Kind::Frame) {
    if (PmWindow* c = Valid(WinWindowFromID(hwnd, FID_CLIENT))) {
      c->widget->setFixedSize(ClientSizeForFrame(hwnd, cx, cy));
      CallProc(c, WM_SIZE, MPVOID, MPFROM2SHORT(USHORT(c->widget->width()), USHORT(c->widget->height())));
      // The client may have destroyed its frame in WM_SIZE.
      window = Valid(hwnd);
      if (!window || !window->widget) return FALSE;
      w = window->widget;
    }
    w->adjustSize();
  } else if (flags & SWP_SIZE) {
    w->resize(cx, cy);
  }
  if (flags & SWP_MOVE) {
    MoveOnDesktop(w, x, y, (flags & SWP_SIZE) ? cy : w->frameGeometry().height());
  }
  if (flags & (SWP_SHOW | SWP_ACTIVATE)) w->show();
  if (flags & SWP_HIDE) w->hide();
  if (flags & SWP_ACTIVATE) {
    w->raise();
    w->activateWindow();
  }
  return TRUE;
}

BOOL WinDestroyWindow(HWND hwnd) {
  PmWindow* window = Valid(hwnd);
  if (!window) return FALSE;
  DestroyTree(hwnd);
  return TRUE;
}

HWND WinQueryWindow(HWND hwnd, LONG relation) {
  PmWindow* window = Valid(hwnd);
  if (!window) return NULLHANDLE;
  switch (relation) {
    case QW_PARENT: return window->parent;
    case QW_OWNER: return window->owner;
    default: return NULLHANDLE;
  }
}

HWND WinWindowFromID(HWND parent, ULONG id) {
  PmWindow* window = Valid(parent);
  if (!window) return NULLHANDLE;
  for (HWND child : window->children) {
    const PmWindow* c = Valid(child);
    if (c && c->id == id) return child;
  }
  return NULLHANDLE;
}

BOOL WinSetWindowText(HWND hwnd, PCSZ text) {
  PmWindow* window = Valid(hwnd);
  if (!window || !window->widget) return FALSE;
  const QString s = QString::fromUtf8(text ? text : "");
  QWidget* w = window->widget;
  if (auto* label = qobject_cast<QLabel*>(w))
    label->setText(s);
  else if (auto* edit = qobject_cast<QLineEdit*>(w))
    edit->setText(s);
  else if (auto* button = qobject_cast<QAbstractButton*>(w))
    button->setText(MnemonicText(text));
  else
    w->setWindowTitle(s);
  return TRUE;
}

LONG WinQueryWindowText(HWND hwnd, LONG bufferSize, PSZ buffer) {
  PmWindow* window = Valid(hwnd);
  QByteArray text;
  if (window && window->widget) {
    QWidget* w = window->widget;
    if (auto* label = qobject_cast<QLabel*>(w))
      text = label->text().toUtf8();
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
      text = edit->text().toUtf8();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
      text = TextFromMnemonic(button->text());
    else
      text = w->windowTitle().toUtf8();
  }
  return CopyUtf8(text, bufferSize, buffer);
}

BOOL WinQueryWindowRect(HWND hwnd, RECTL* rect) {
  PmWindow* window = Valid(hwnd);
  if (!window || !window->widget || !rect) return FALSE;
  *rect = RECTL{0, 0, window->widget->width(), window->widget->height()};
  return TRUE;
}

BOOL WinSetAccessibleText(HWND hwnd, PCSZ name, PCSZ description) {
  PmWindow* window = Valid(hwnd);
  QWidget* w = window ? window->widget.data() : nullptr;
  if (!w) return FALSE;
  // Each change is announced to assistive tools, and a caller may describe
  // a window on every paint: an unchanged text is not set again.
  if (name && window->accessibleName != name) {
    window->accessibleName = name;
    w->setAccessibleName(QString::fromUtf8(name));
  }
  if (description && window->accessibleDescription != description) {
    window->accessibleDescription = description;
    w->setAccessibleDescription(QString::fromUtf8(description));
  }
  return TRUE;
}
