// SPDX-License-Identifier: GPL-3.0-or-later
// The reset every test starts with: what a load leaves behind, though no
// window holds it (the name chosen, the folder the dialog opens in), is
// forgotten as in a program just started.
#include "startstate.h"
#include "appfixture.h"

#include <QDir>
#include <QFileDialog>

#include <optional>
#include <string>

namespace {

class StartStateTest : public AppFixture {};

std::string CanonicalFolder(const QString& folder) { return QDir(folder).canonicalPath().toStdString(); }

TEST_F(StartStateTest, ResetForgetsTheChosenFileAndItsFolder) {
  // Catches a reset that keeps the name chosen last, so that a cancelled
  // first dialog reads an earlier test's file, or keeps the folder the
  // dialog opened in last.
  Load(WriteTempFile("kept.dta", "p|w#a\r\n"));
  ASSERT_EQ(wordTable.count, 1);
  ResetGame();
  PmResetState();

  std::string shownFolder;
  ModalScript script;
  script
      .Then([&shownFolder](ModalInfo& info) -> std::optional<ULONG> {
        if (auto* dialog = qobject_cast<QFileDialog*>(info.widget))
          shownFolder = CanonicalFolder(dialog->directory().absolutePath());
        return DID_CANCEL;
      })
      .Box();
  Command(IDM_LOAD);
  EXPECT_TRUE(script.done());
  // No name to read again: the open error, and still no words.
  ASSERT_EQ(script.seen().size(), 2u);
  EXPECT_EQ(script.seen()[1].title, "Fehler");
  EXPECT_EQ(wordTable.count, 0);
  EXPECT_FALSE(shownFolder.empty());
  EXPECT_NE(shownFolder, CanonicalFolder(QString::fromStdString(TempFolder())));
}

}  // namespace
