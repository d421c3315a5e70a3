// SPDX-License-Identifier: GPL-3.0-or-later
#include "modalscript.h"

#include "pm.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

ModalScript::ModalScript() {
  PmSetModalHook([this](ModalInfo& info) { return Handle(info); });
}

ModalScript::~ModalScript() { PmSetModalHook(nullptr); }

ModalScript& ModalScript::Then(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

ModalScript& ModalScript::Box(ULONG result) {
  return Then([result](ModalInfo& info) -> std::optional<ULONG> {
    EXPECT_EQ(info.kind, ModalKind::MessageBox);
    return result;
  });
}

ModalScript& ModalScript::File(const std::string& name) {
  return Then([name](ModalInfo& info) -> std::optional<ULONG> {
    EXPECT_EQ(info.kind, ModalKind::FileDialog);
    info.fileName = name;
    return DID_OK;
  });
}

ModalScript& ModalScript::CancelFile() {
  return Then([](ModalInfo& info) -> std::optional<ULONG> {
    EXPECT_EQ(info.kind, ModalKind::FileDialog);
    return DID_CANCEL;
  });
}

ModalScript& ModalScript::Answer(const std::string& text) {
  return Then([text](ModalInfo& info) -> std::optional<ULONG> {
    EXPECT_EQ(info.kind, ModalKind::Dialog);
    TypeText(info, text);
    PressKey(info, Qt::Key_Return);
    return std::nullopt;
  });
}

ModalScript& ModalScript::Escape() {
  return Then([](ModalInfo& info) -> std::optional<ULONG> {
    PressKey(info, Qt::Key_Escape);
    return std::nullopt;
  });
}

std::optional<ULONG> ModalScript::Handle(ModalInfo& info) {
  seen_.push_back(SeenModal{info.kind, info.dialogId, info.title, info.text, info.style});
  if (steps_.empty()) {
    ++unexpected_;
    ADD_FAILURE() << "unexpected modal: " << info.title << " / " << info.text;
    return DID_CANCEL;
  }
  Step step = std::move(steps_.front());
  steps_.pop_front();
  return step(info);
}

QWidget* Control(const ModalInfo& info, ULONG id) { return PmWidget(WinWindowFromID(info.hwnd, id)); }

void Click(const ModalInfo& info, ULONG id) {
  QWidget* w = Control(info, id);
  ASSERT_NE(w, nullptr) << "control " << id;
  const QPoint at = qobject_cast<QRadioButton*>(w) ? QPoint(6, w->height() / 2) : w->rect().center();
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
}

namespace {
QWidget* FocusTarget(ModalInfo& info) {
  QWidget* focus = info.widget ? info.widget->focusWidget() : nullptr;
  return focus ? focus : info.widget;
}
}  // namespace

void TypeText(ModalInfo& info, const std::string& text) {
  QWidget* target = FocusTarget(info);
  if (!target) return;
  // One key event per character, carrying its text: QTest's own typing
  // knows only ASCII.
  for (QChar c : QString::fromStdString(text)) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
  }
}

void PressKey(ModalInfo& info, int qtKey) {
  if (QWidget* target = FocusTarget(info)) QTest::keyClick(target, Qt::Key(qtKey));
}
