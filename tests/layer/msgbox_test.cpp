// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes: text, title, German buttons and icon from the style bits,
// and the MBID_ value of the button the user chose.
#include "layerfixture.h"

#include "modalscript.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <string>

namespace {

class MessageBoxTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    frame = CreateFrame(FCF_TITLEBAR, &client);
  }

  HWND frame = NULLHANDLE;
  HWND client = NULLHANDLE;
};

std::vector<std::string> ButtonTexts(QWidget* widget) {
  std::vector<std::string> texts;
  for (QAbstractButton* b : qobject_cast<QMessageBox*>(widget)->buttons())
    texts.push_back(b->text().toStdString());
  std::sort(texts.begin(), texts.end());
  return texts;
}

QAbstractButton* ButtonWithText(QWidget* widget, const char* text) {
  for (QAbstractButton* b : qobject_cast<QMessageBox*>(widget)->buttons())
    if (b->text() == QString::fromUtf8(text)) return b;
  return nullptr;
}

TEST_F(MessageBoxTest, StyleGivesButtonsIconAndTheAnswersOfEnterAndEscape) {
  // Catches a style that shows the wrong buttons, English texts or the wrong
  // icon, or keys that answer with a value the caller does not expect.
  const struct {
    ULONG style;
    std::vector<std::string> buttons;  // sorted
    QMessageBox::Icon icon;
    ULONG onEnter;
    ULONG onEscape;
  } cases[] = {
      {MB_OK | MB_INFORMATION, {"OK"}, QMessageBox::Information, MBID_OK, MBID_OK},
      {MB_OKCANCEL | MB_ERROR, {"Abbrechen", "OK"}, QMessageBox::Critical, MBID_OK, MBID_CANCEL},
      {MB_YESNO | MB_ICONQUESTION, {"&Ja", "&Nein"}, QMessageBox::Question, MBID_YES, MBID_NO},
      {MB_YESNOCANCEL | MB_ICONEXCLAMATION,
       {"&Ja", "&Nein", "Abbrechen"},
       QMessageBox::Warning,
       MBID_YES,
       MBID_CANCEL},
      {MB_RETRYCANCEL | MB_NOICON,
       {"&Wiederholen", "Abbrechen"},
       QMessageBox::NoIcon,
       MBID_RETRY,
       MBID_CANCEL},
      {MB_CANCEL, {"Abbrechen"}, QMessageBox::NoIcon, MBID_CANCEL, MBID_CANCEL},
  };
  for (const auto& c : cases) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
      SCOPED_TRACE(testing::Message()
                   << "style " << c.style << (key == Qt::Key_Return ? ", Enter" : ", Escape"));
      PmSetModalHook([&c, key](ModalInfo& info) -> std::optional<ULONG> {
        EXPECT_EQ(info.kind, ModalKind::MessageBox);
        EXPECT_EQ(info.style, c.style);
        EXPECT_EQ(ButtonTexts(info.widget), c.buttons);
        EXPECT_EQ(qobject_cast<QMessageBox*>(info.widget)->icon(), c.icon);
        PressKey(info, key);
        return std::nullopt;
      });
      EXPECT_EQ(WinMessageBox(HWND_DESKTOP, client, "Text", "Titel", 0, c.style),
                key == Qt::Key_Return ? c.onEnter : c.onEscape);
    }
  }
}

TEST_F(MessageBoxTest, ClickedButtonGivesItsAnswer) {
  // Catches a clicked button mapped to the wrong MBID_ value, or the button
  // set lost for the one style with three answers.
  const std::vector<std::string> abortRetryIgnore = {"&Ignorieren", "&Wiederholen", "A&bbruch"};
  const std::vector<std::string> yesNo = {"&Ja", "&Nein"};
  const struct {
    ULONG style;
    const std::vector<std::string>& buttons;  // sorted
    const char* clicked;
    ULONG answer;
  } cases[] = {
      {MB_ABORTRETRYIGNORE | MB_ERROR, abortRetryIgnore, "&Ignorieren", MBID_IGNORE},
      {MB_ABORTRETRYIGNORE | MB_ERROR, abortRetryIgnore, "A&bbruch", MBID_ABORT},
      {MB_ABORTRETRYIGNORE | MB_ERROR, abortRetryIgnore, "&Wiederholen", MBID_RETRY},
      {MB_YESNO | MB_ICONQUESTION, yesNo, "&Nein", MBID_NO},
      {MB_YESNO | MB_ICONQUESTION, yesNo, "&Ja", MBID_YES},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << ", " << c.clicked);
    PmSetModalHook([&c](ModalInfo& info) -> std::optional<ULONG> {
      EXPECT_EQ(ButtonTexts(info.widget), c.buttons);
      QAbstractButton* button = ButtonWithText(info.widget, c.clicked);
      EXPECT_NE(button, nullptr);
      if (!button) return MBID_ERROR;
      QTest::mouseClick(button, Qt::LeftButton);
      return std::nullopt;
    });
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, client, "Text", "Titel", 0, c.style), c.answer);
  }
}

TEST_F(MessageBoxTest, TextAndTitleShowAsGivenOverTheOwnersWindow) {
  // Catches text read as markup, a title lost, or a box that does not belong
  // to its owner's window.
  const char* text = "\nZeile <b>zwei</b> & Übermut";
  ModalScript script;
  script.Then([&](ModalInfo& info) -> std::optional<ULONG> {
    auto* box = qobject_cast<QMessageBox*>(info.widget);
    EXPECT_EQ(box->text().toStdString(), text);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->windowTitle().toStdString(), "Über...");
    EXPECT_EQ(box->parentWidget(), PmWidget(frame));
    EXPECT_TRUE(box->isModal());
    return MBID_OK;
  });
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, client, text, "Über...", 0, MB_OK | MB_INFORMATION), MBID_OK);
  ASSERT_EQ(script.seen().size(), 1u);
  EXPECT_EQ(script.seen()[0].title, "Über...");
  EXPECT_EQ(script.seen()[0].text, text);
}

}  // namespace
