// SPDX-License-Identifier: GPL-3.0-or-later
// Start and end, what the program told the layer about itself, the window
// registry and message delivery.
#include "pmwindow.h"

#include "handletable.h"

#include <QApplication>
#include <QEventLoop>
#include <QLocale>
#include <QTranslator>

#include <string>

namespace {

struct PmAnchorState {
  std::unique_ptr<QApplication> ownApplication;
  std::unique_ptr<QTranslator> translator;
};

HandleTable<PmWindow, HWND>& Registry() {
  static HandleTable<PmWindow, HWND> registry;
  return registry;
}

PmProgram program;
PmAnchorState anchorState;
// Qt keeps argc and argv for the application's life.
int argcStore = 1;
std::string argv0;
char* argvStore[] = {nullptr, nullptr};

QEventLoop* mainLoop = nullptr;
bool quitTaken = false;

// WM_QUIT is posted to the queue itself rather than to a window, so that it
// takes its turn behind the messages posted before it.
struct QuitReceiver : QObject {
  bool event(QEvent* e) override {
    if (e->type() != PmMessageEvent::type()) return QObject::event(e);
    quitTaken = true;
    StopAllTimers();
    CancelAllModals();
    if (mainLoop) mainLoop->exit(0);
    return true;
  }
};
std::unique_ptr<QuitReceiver> quitReceiver;

// Qt's own texts (file dialog, standard buttons), numbers and dates in the
// program's language, whatever the system's locale.
void UseProgramLanguage() {
  QLocale::setDefault(QLocale(QString::fromUtf8(program.locale)));
  if (!program.translation) return;
  anchorState.translator = std::make_unique<QTranslator>();
  if (anchorState.translator->load(QString::fromUtf8(program.translation)))
    QCoreApplication::installTranslator(anchorState.translator.get());
}

}  // namespace

// Handles that name no window, each its own small number.
const HWND HWND_DESKTOP = reinterpret_cast<HWND>(std::uintptr_t{1});
const HWND HWND_TOP = reinterpret_cast<HWND>(std::uintptr_t{3});
const HWND FILE_DIALOG_DONE = reinterpret_cast<HWND>(std::uintptr_t{5});

QEvent::Type PmMessageEvent::type() {
  static const auto t = static_cast<QEvent::Type>(QEvent::registerEventType());
  return t;
}

const PmProgram& Program() { return program; }

// The resource module a null module handle names is the program's.
const ResourceModule& ModuleOf(HMODULE resources) {
  static const ResourceModule none;
  if (resources) return *resources;
  return program.resources ? *program.resources : none;
}

HWND RegisterWindow(std::unique_ptr<PmWindow> window) {
  PmWindow* registered = window.get();
  registered->hwnd = Registry().Add(std::move(window));
  return registered->hwnd;
}

PmWindow* Valid(HWND hwnd) { return Registry().Find(hwnd); }

// A window destroyed by a paint procedure leaves Qt drawing its widget, or
// one inside it: the widget goes once the loop has it back.
OwnedWidget::~OwnedWidget() {
  if (!data()) return;
  if (PaintUnderway())
    data()->deleteLater();
  else
    delete data();
}

void UnregisterWindow(HWND hwnd) { Registry().Remove(hwnd); }

bool QuitTaken() { return quitTaken; }

HAB WinInitialize(ULONG options, const PmProgram& given) {
  program = given;
  return WinInitialize(options);
}

HAB WinInitialize(ULONG) {
  if (!QApplication::instance()) {
    argv0 = program.name;
    argvStore[0] = argv0.data();
    anchorState.ownApplication = std::make_unique<QApplication>(argcStore, argvStore);
  }
  QCoreApplication::setApplicationName(
      QString::fromUtf8(program.shownName ? program.shownName : program.name));
  QGuiApplication::setDesktopFileName(QString::fromUtf8(program.name));
  QApplication::setQuitOnLastWindowClosed(false);
  if (!anchorState.translator) UseProgramLanguage();
  quitTaken = false;
  return reinterpret_cast<HAB>(&anchorState);
}

BOOL WinTerminate(HAB) {
  if (anchorState.translator) QCoreApplication::removeTranslator(anchorState.translator.get());
  anchorState.translator.reset();
  anchorState.ownApplication.reset();
  return TRUE;
}

HMQ WinCreateMsgQueue(HAB, LONG) {
  if (!quitReceiver) quitReceiver = std::make_unique<QuitReceiver>();
  CloseWindowsOnTermination();
  quitTaken = false;
  return reinterpret_cast<HMQ>(quitReceiver.get());
}

BOOL WinDestroyMsgQueue(HMQ) {
  quitReceiver.reset();
  return TRUE;
}

BOOL WinGetMsg(HAB, QMSG* qmsg, HWND, ULONG, ULONG) {
  // Qt delivers every message as it comes (posted ones in order, paints and
  // timers as they fall due); this loop hands back only WM_QUIT.
  if (!quitTaken) {
    QEventLoop loop;
    mainLoop = &loop;
    loop.exec();
    mainLoop = nullptr;
  }
  if (qmsg) *qmsg = QMSG{NULLHANDLE, WM_QUIT, MPVOID, MPVOID, 0, {0, 0}};
  return FALSE;
}

MRESULT WinDispatchMsg(HAB, const QMSG* qmsg) {
  if (!qmsg) return MRFROMLONG(0);
  return WinSendMsg(qmsg->hwnd, qmsg->msg, qmsg->mp1, qmsg->mp2);
}

BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_QUIT) {
    if (!quitReceiver) return FALSE;
    QCoreApplication::postEvent(quitReceiver.get(), new PmMessageEvent(msg, mp1, mp2));
    return TRUE;
  }
  PmWindow* window = Valid(hwnd);
  if (!window) return FALSE;
  // Qt's queue owns the event; it drops it if the window goes first.
  QCoreApplication::postEvent(window, new PmMessageEvent(msg, mp1, mp2));
  return TRUE;
}

MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  PmWindow* window = Valid(hwnd);
  if (!window) return MRFROMLONG(0);
  return CallProc(window, msg, mp1, mp2);
}

bool PmWindow::event(QEvent* e) {
  if (e->type() != PmMessageEvent::type()) return QObject::event(e);
  auto* m = static_cast<PmMessageEvent*>(e);
  CallProc(this, m->msg, m->mp1, m->mp2);
  return true;
}

MRESULT CallProc(PmWindow* window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return window->proc(window->hwnd, msg, mp1, mp2);
}

MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM, MPARAM) {
  PmWindow* window = Valid(hwnd);
  if (!window) return MRFROMLONG(0);
  switch (msg) {
    case WM_CLOSE: WinPostMsg(hwnd, WM_QUIT, MPVOID, MPVOID); return MRFROMLONG(0);
    case WM_PAINT: {
      HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
      GpiErase(hps);
      WinEndPaint(hps);
      return MRFROMLONG(0);
    }
    default: return MRFROMLONG(0);
  }
}

QWidget* WidgetOf(HWND hwnd) {
  PmWindow* window = Valid(hwnd);
  return window ? window->widget.data() : nullptr;
}

HWND WindowOfWidget(const QWidget* widget) {
  if (!widget) return NULLHANDLE;
  for (HWND hwnd : Registry().Handles())
    if (Valid(hwnd)->widget == widget) return hwnd;
  return NULLHANDLE;
}

QWidget* TopLevelOf(HWND owner) {
  PmWindow* window = Valid(owner);
  if (!window || !window->widget) return nullptr;
  return window->widget->window();
}

BOOL WinIsWindow(HAB, HWND hwnd) { return Valid(hwnd) ? TRUE : FALSE; }

void StopAllTimers() {
  for (HWND hwnd : Registry().Handles()) StopTimers(Valid(hwnd));
}
