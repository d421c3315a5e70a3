// SPDX-License-Identifier: GPL-3.0-or-later
// Bad word files of every kind, each loaded through the real load command
// and then played for a few turns.
#include "appfixture.h"
#include "autoplayer.h"
#include "repeat.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>

#include <random>

namespace {

enum class Expect { Loads, OpenError };

struct BadFile {
  const char* name;
  std::function<std::string()> make;  // returns the path to load
  Expect expect;
};

void PrintTo(const BadFile& f, std::ostream* os) { *os << f.name; }

std::string Random(std::size_t n) {
  std::mt19937 rng(4711);
  std::string out(n, '\0');
  for (char& c : out) c = char(rng() & 0xFF);
  return out;
}

const std::vector<BadFile>& BadFiles() {
  static const std::vector<BadFile> files = {
      {"Empty", [] { return WriteTempFile("empty.dta", ""); }, Expect::Loads},
      {"OneByte", [] { return WriteTempFile("one.dta", "a"); }, Expect::Loads},
      {"OnlyCr", [] { return WriteTempFile("cr.dta", "\r"); }, Expect::Loads},
      {"OnlyLf", [] { return WriteTempFile("lf.dta", "\n"); }, Expect::Loads},
      {"CrOnlyLines", [] { return WriteTempFile("crlines.dta", Repeat("Frage|Wort#Antwort\r", 20)); },
       Expect::Loads},
      {"LfOnlyLines", [] { return WriteTempFile("lflines.dta", Repeat("Frage|Wort#Antwort\n", 20)); },
       Expect::Loads},
      {"ByteOrderMark", [] { return WriteTempFile("bom.dta", "\xEF\xBB\xBFp|w#a\r\np2|w2#a2\r\n"); },
       Expect::Loads},
      {"NulEverywhere",
       [] { return WriteTempFile("nul.dta", std::string("p\0|w\0#\0a\r\n\0\0|\0#\r\n", 17)); },
       Expect::Loads},
      {"RandomBinary", [] { return WriteTempFile("random.dta", Random(4096)); }, Expect::Loads},
      {"Exactly4096", [] { return WriteTempFile("4096.dta", Repeat("ab|cd#ef\r\n", 409) + "123456"); },
       Expect::Loads},
      {"Bytes4097", [] { return WriteTempFile("4097.dta", Repeat("ab|cd#ef\r\n", 409) + "1234567"); },
       Expect::Loads},
      {"OneMegabyte", [] { return WriteTempFile("1mb.dta", Repeat("Frage|Wort#Antwort\r\n", 52429)); },
       Expect::Loads},
      {"ThreeByteRecords", [] { return WriteTempFile("short.dta", Repeat("a\r\n", 1365)); }, Expect::Loads},
      {"OverlongFields",
       [] {
         return WriteTempFile("long.dta", Repeat(std::string(300, 'p') + "|" + std::string(300, 'w') + "#" +
                                                     std::string(300, 'a') + "\r\n",
                                                 4));
       },
       Expect::Loads},
      {"OverlongUmlauts",
       [] {
         return WriteTempFile(
             "longu.dta",
             Repeat(Repeat("ä", 60) + "|" + Repeat("ö", 60) + "#" + Repeat("ü", 60) + "\r\n", 3));
       },
       Expect::Loads},
      {"PipeFirst", [] { return WriteTempFile("pipe.dta", "|w#a\r\n|x#y\r\n"); }, Expect::Loads},
      {"HashFirst", [] { return WriteTempFile("hash.dta", "#w|a\r\n#x|y\r\n"); }, Expect::Loads},
      {"Directory", [] { return QDir::tempPath().toStdString(); }, Expect::OpenError},
      {"Fifo",
       [] {
         const std::string path = TempFolder() + "/words.fifo";
         ::unlink(path.c_str());
         ::mkfifo(path.c_str(), 0600);
         return path;
       },
       Expect::OpenError},
      {"DevZero", [] { return std::string("/dev/zero"); }, Expect::OpenError},
      {"Missing", [] { return TempFolder() + "/missing.gone"; }, Expect::OpenError},
      {"SpacesAndUmlauts", [] { return WriteTempFile("Wörter für Übungen.dta", "Frage|Wort#Antwort\r\n"); },
       Expect::Loads},
  };
  return files;
}

class BadFileTest : public AppFixture, public testing::WithParamInterface<BadFile> {
 protected:
  void ExpectIndexInTable() const {
    EXPECT_GE(match.currentIndex, 0);
    EXPECT_LT(match.currentIndex, std::max(wordTable.count, 1));
    EXPECT_GE(wordTable.count, 0);
    EXPECT_LE(wordTable.count, WORD_TABLE_SIZE);
  }
};

TEST_P(BadFileTest, LoadsAndPlaysWithoutHarm) {
  // Catches a crash, a hang, a wrong box or an index outside the table on
  // any kind of bad word file, in both modes.
  for (LONG mode : {MODE_RANDOM, MODE_IN_ORDER}) {
    match = INITIAL_MATCH;
    match.mode = mode;
    AutoPlayer player;
    player.nextFile = GetParam().make();
    Command(IDM_LOAD);
    const int openErrors = player.Count("Fehler");
    EXPECT_EQ(openErrors, GetParam().expect == Expect::OpenError ? 1 : 0);
    ExpectIndexInTable();

    Command(IDM_PLAY);
    for (int turn = 0; turn < 4 && TimersRunning(); ++turn) {
      Tick(turn % 2 ? 4 : 5);
      ExpectIndexInTable();
    }
    if (wordTable.count == 0) {
      // Nothing to ask: one box says so, and no question opens.
      EXPECT_EQ(player.questions, 0);
      EXPECT_EQ(player.Count("Spielen"), 1);
      EXPECT_FALSE(TimersRunning());
    } else {
      EXPECT_GE(player.questions, 1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, testing::ValuesIn(BadFiles()),
                         [](const testing::TestParamInfo<BadFile>& p) { return std::string(p.param.name); });

}  // namespace
