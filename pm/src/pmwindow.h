// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the layer: what stands behind a window handle, and the layer's
// shared state. Only the layer's own files include this.
#pragma once

#include "pm.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPaintEvent;

// The widget behind a window, which ends with the window. Qt may have ended
// it first, with its Qt parent; it then reads null and is not ended twice.
class OwnedWidget : public QPointer<QWidget> {
 public:
  OwnedWidget() = default;
  OwnedWidget(const OwnedWidget&) = delete;
  OwnedWidget& operator=(const OwnedWidget&) = delete;
  OwnedWidget& operator=(QWidget* widget) {
    QPointer<QWidget>::operator=(widget);
    return *this;
  }
  ~OwnedWidget();
};

// A running window timer: its Qt timer (0 when timers are driven by hand)
// and the period it was started with.
struct WindowTimer {
  int qtTimer;
  ULONG period;
};

struct PmWindow : QObject {
  enum class Kind { Frame, Client, Menu, Dialog, Control };

  PmWindow(Kind k, ULONG windowId, PFNWP procedure) : kind(k), id(windowId), proc(procedure) {}
  bool event(QEvent* e) override;
  void timerEvent(QTimerEvent* e) override;

  Kind kind;
  ULONG id;
  PFNWP proc;              // never null: every window has its procedure from the start
  HWND hwnd = NULLHANDLE;  // its own handle, given as it is registered
  HWND parent = NULLHANDLE;
  HWND owner = NULLHANDLE;
  std::vector<HWND> children;
  OwnedWidget widget;
  std::string windowClass;
  ULONG style = 0;
  std::map<ULONG, WindowTimer> timers;  // by our timer id
  QPaintEvent* paintEvent = nullptr;    // set while a WM_PAINT is delivered
  std::optional<ULONG> dismissed;       // a dialog's result, once WinDismissDlg gave it
  bool destroying = false;              // from WM_DESTROY on
  std::string accessibleName;           // as last given to WinSetAccessibleText
  std::string accessibleDescription;
};

// A message posted to a window, carried through Qt's event queue so that
// every nested modal loop delivers it in order.
struct PmMessageEvent : QEvent {
  static QEvent::Type type();
  PmMessageEvent(ULONG message, MPARAM param1, MPARAM param2)
      : QEvent(type()), msg(message), mp1(param1), mp2(param2) {}
  ULONG msg;
  MPARAM mp1;
  MPARAM mp2;
};

// Window registry: handles are valid from creation to WinDestroyWindow, and
// never again; unregistering a window ends it and its widget.
HWND RegisterWindow(std::unique_ptr<PmWindow> window);
PmWindow* Valid(HWND hwnd);
void UnregisterWindow(HWND hwnd);
// The window behind a widget, or null.
HWND WindowOfWidget(const QWidget* widget);
QWidget* WidgetOf(HWND hwnd);
MRESULT CallProc(PmWindow* window, ULONG msg, MPARAM mp1, MPARAM mp2);
// What WinFileDlg returns once its dialog ran: the dialog is gone by then,
// and a handle that is not null but names no window says that it ran.
extern const HWND FILE_DIALOG_DONE;
// The top-level widget a modal box or dialog owned by this window belongs to.
QWidget* TopLevelOf(HWND owner);

// The one place where lower-left coordinates become Qt's top-left ones:
// a rectangle (x, y, cx, cy) with its lower-left corner at (x, y) inside a
// container of the given height.
QRect ToQtRect(int containerHeight, int x, int y, int cx, int cy);
QRect ToQtRect(int containerHeight, const RECTL& rect);
RECTL FromQtRect(int containerHeight, const QRect& rect);
// Moves a top-level widget whose outer height is given so that its lower
// left corner stands at (x, y) from the lower left of its screen.
void MoveOnDesktop(QWidget* widget, int x, int y, int outerHeight);
// Menu and button texts: '~' marks the mnemonic, which Qt writes as '&'.
QString MnemonicText(PCSZ text);
// And back: Qt's '&' becomes '~' again, "&&" a plain '&'.
QByteArray TextFromMnemonic(const QString& text);
// Copies UTF-8 text into a buffer of bufferSize bytes with a NUL, never
// cutting a character in two; returns the bytes copied.
LONG CopyUtf8(const QByteArray& utf8, LONG bufferSize, PSZ buffer);
const ResourceModule& ModuleOf(HMODULE resources);
// What the program told the layer as it started.
const PmProgram& Program();

// Modal boxes and dialogs: runs one, showing it to the watcher (if one is
// set) from inside its loop; returns its result. Every modal is cancelled
// once WM_QUIT was taken.
struct ModalRun {
  enum class Kind { MessageBox, Dialog, FileDialog };
  explicit ModalRun(Kind k) : kind(k) {}
  Kind kind;
  HWND hwnd = NULLHANDLE;          // the dialog (Dialog only)
  ULONG dialogId = 0;              // its template (Dialog only)
  ULONG style = 0;                 // a message box's style, a file dialog's flags
  std::function<void(ULONG)> end;  // ends the modal with a result
  std::string fileName;            // the file that ending a file dialog with DID_OK chooses
};
using ModalWatcher = std::function<void(QWidget* modal, ModalRun& run)>;
void WatchModals(ModalWatcher watcher);
int RunModal(QWidget* modal, ModalRun& run, const std::function<int()>& exec);
bool QuitTaken();
void CancelAllModals();
// Whether a modal box or dialog is open: from before it shows until its
// caller has the answer, so also while a dismissed one ends its loop.
bool AnyModalOpen();

// Timers driven by hand deliver WM_TIMER only when told (PmFireTimer).
void UseManualTimers(bool manual);
void StopAllTimers();
void StopTimers(PmWindow* window);

// What the layer remembers from one call to the next, forgotten as the
// test seams put it back as it starts.
void ForgetFileDialogChoices();

// Menu and accelerators of a frame.
HWND CreateMenuWindow(HWND frame, const MenuTemplate& menu);
void InstallAccelerators(HWND frame, HWND client, HWND menu, const AccelTableTemplate& table);
// SIGTERM and SIGHUP close the visible frame windows, as their close
// buttons would; set up with the message queue.
void CloseWindowsOnTermination();
// F1 in the window posts WM_HELP to the target.
void InstallHelpKey(QWidget* window, HWND target);
// The layer's own procedures of menu windows and dialog controls.
MRESULT MenuProc(HWND menu, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT ControlProc(HWND control, ULONG msg, MPARAM mp1, MPARAM mp2);
bool IsMenuItemEnabled(HWND menu, USHORT id);

// Paint support for the client widget.
void DeliverPaint(HWND hwnd, QPaintEvent* e);
// Whether a WM_PAINT is being handled: Qt is drawing a window then.
bool PaintUnderway();
void ReleaseAllPresSpaces(QWidget* widget);
