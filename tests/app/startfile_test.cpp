// SPDX-License-Identifier: GPL-3.0-or-later
// A word file named at start loads as if chosen with "Laden"; the command
// line answers --help and --version, and refuses what it does not know.
#include "appfixture.h"
#include "commandline.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace {

class StartFileTest : public AppFixture {
 protected:
  void StartWith(const std::string& name) {
    startName = name;
    WinPostMsg(client, WM_LOAD_NAMED, MPFROMP(startName.c_str()), MPVOID);
    PmProcessEvents();
  }
  std::string startName;
};

TEST_F(StartFileTest, AFileNamedAtStartIsLoadedAndPlayEnabled) {
  // Catches a start file that is ignored, or read without enabling "Spielen".
  StartWith(WriteTempFile("start.dta", "p0|w0#a0\r\np1|w1#a1\r\n"));
  EXPECT_EQ(wordTable.count, 2);
  EXPECT_STREQ(wordTable.entries[1].answer, "a1");
  EXPECT_TRUE(PlayEnabled());
}

TEST_F(StartFileTest, AMissingStartFileIsNamedInTheOpenErrorAndPlayStaysDisabled) {
  // Catches a missing file that passes silently, that enables play, or
  // whose box does not say which file it was, the user having chosen none.
  ModalScript script;
  script.Box();
  StartWith(TempFolder() + "/nicht-da.dta");
  ASSERT_TRUE(script.done());
  ASSERT_EQ(script.seen().size(), 1u);
  EXPECT_EQ(script.seen()[0].title, "Fehler");
  EXPECT_EQ(script.seen()[0].style, MB_OK | MB_ERROR);
  EXPECT_EQ(
      script.seen()[0].text,
      "Die Datei „nicht-da.dta“ konnte nicht geöffnet werden.\nPrüfe die Dateiattribute oder ob die Datei "
      "schon benutzt wird.");
  EXPECT_EQ(wordTable.count, 0);
  EXPECT_FALSE(PlayEnabled());
}

TEST_F(StartFileTest, AListOfAnotherProgramNamedAtStartLoads) {
  // Catches a start file read as a word file whatever its kind, as a file
  // manager opening a KVTML file with Zebrolin would show.
  StartWith(WriteTempFile(
      "tiere.kvtml",
      "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"><locale>de</locale></identifier>"
      "<identifier id=\"1\"><locale>en</locale></identifier></identifiers><entries><entry>"
      "<translation id=\"0\"><text>Hund</text></translation><translation id=\"1\"><text>dog</text>"
      "</translation></entry></entries></kvtml>"));
  EXPECT_EQ(wordTable.count, 1);
  EXPECT_STREQ(wordTable.entries[0].word, "Hund");
  EXPECT_STREQ(wordTable.entries[0].answer, "dog");
  EXPECT_TRUE(PlayEnabled());
}

TEST_F(StartFileTest, APathTooLongIsRefusedNeverCutToAnotherName) {
  // Catches a long name cut to the 259 bytes the game holds, which here
  // names another file that exists: its words must not be loaded.
  const std::string folder = TempFolder() + "/";
  const std::string shorter = folder + std::string(CCHMAXPATH - 1 - folder.size(), 'n');
  ASSERT_EQ(shorter.size(), std::size_t(CCHMAXPATH - 1));
  WriteTempFile(shorter.substr(folder.size()), "p0|w0#a0\r\n");
  ModalScript script;
  script.Box();
  StartWith(shorter + ".dta");
  ASSERT_TRUE(script.done());
  ASSERT_EQ(script.seen().size(), 1u);
  EXPECT_EQ(script.seen()[0].title, "Fehler");
  EXPECT_NE(script.seen()[0].text.find("ist länger als die 259 Zeichen, die Zebrolin fassen kann"),
            std::string::npos)
      << script.seen()[0].text;
  EXPECT_EQ(wordTable.count, 0);
  EXPECT_FALSE(PlayEnabled());
}

CommandLine Read(std::vector<std::string> words) {
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  return ReadCommandLine(int(argv.size()), argv.data());
}

TEST(CommandLineTest, ArgumentsGiveTheirAction) {
  // Catches options taken for file names, or file names taken for options.
  using Action = CommandLine::Action;
  struct Case {
    std::vector<std::string> words;
    Action action;
    std::string file;
  };
  const std::vector<Case> cases = {
      {{"zebrolin"}, Action::Play, ""},
      {{"zebrolin", "liste.dta"}, Action::Play, "liste.dta"},
      {{"zebrolin", "--", "-seltsam.dta"}, Action::Play, "-seltsam.dta"},
      {{"zebrolin", "Wörter \xff.dta"}, Action::Play, "Wörter \xff.dta"},
      {{"zebrolin", "--help"}, Action::Help, ""},
      {{"zebrolin", "-h"}, Action::Help, ""},
      {{"zebrolin", "--version"}, Action::Version, ""},
      {{"zebrolin", "--gibtsnicht"}, Action::UsageError, ""},
      {{"zebrolin", "-x", "liste.dta"}, Action::UsageError, ""},
      {{"zebrolin", "--help=1"}, Action::UsageError, ""},
      {{"zebrolin", ""}, Action::UsageError, ""},
      {{"zebrolin", "-"}, Action::Play, "-"},
      {{"zebrolin", "a.dta", "b.dta"}, Action::UsageError, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.back());
    const CommandLine line = Read(c.words);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.file, c.file);
    if (c.action == Action::UsageError) {
      EXPECT_FALSE(line.error.empty());
    }
  }
}

struct ProgramRun {
  int status;
  QString out;
  QString err;
};

ProgramRun RunProgram(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(ZEBROLIN_EXECUTABLE), arguments);
  process.waitForFinished(20000);
  return ProgramRun{process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                    QString::fromUtf8(process.readAllStandardError())};
}

TEST(CommandLineTest, TheProgramAnswersInGermanAndExitsAsTheConventionsSay) {
  // Catches an unknown option that starts the game or exits 0, and help or
  // version texts that are missing or not German.
  const ProgramRun single = RunProgram({"-abc"});
  EXPECT_EQ(single.status, 2);
  EXPECT_TRUE(single.err.contains(QStringLiteral("unbekannte Option „-abc“"))) << single.err.toStdString();

  const ProgramRun wrong = RunProgram({"--gibtsnicht"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_TRUE(wrong.out.isEmpty());
  EXPECT_TRUE(wrong.err.contains(QStringLiteral("unbekannte Option „--gibtsnicht“")))
      << wrong.err.toStdString();
  EXPECT_TRUE(wrong.err.contains(QStringLiteral("Aufruf: zebrolin [DATEI.dta]")));

  const ProgramRun help = RunProgram({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.startsWith(QStringLiteral("Aufruf: zebrolin [DATEI.dta]"))) << help.out.toStdString();
  EXPECT_TRUE(help.out.contains(QStringLiteral("--version")));

  const ProgramRun version = RunProgram({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.startsWith(QStringLiteral("zebrolin 1."))) << version.out.toStdString();
}

}  // namespace
