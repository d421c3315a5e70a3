// SPDX-License-Identifier: GPL-3.0-or-later
// A long scripted session through the real window procedure and dialogs:
// right and wrong answers, both modes, goals, ends of in-order matches,
// aborts, options, loads in between, "Spielen" during the moving second and
// practice matches over the entries missed.
#include "appfixture.h"
#include "autoplayer.h"
#include "loadcommand.h"
#include "practice.h"

#include <QDir>

#include <fstream>
#include <random>

namespace {

constexpr int TURNS = 10000;
constexpr int SETTLED_AFTER = 100;

long ResidentKilobytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Sanitizer builds keep freed memory in quarantine, so their resident size
// says nothing about leaks; LeakSanitizer watches those instead.
constexpr bool MEASURES_MEMORY =
#if defined(__SANITIZE_ADDRESS__)
    false;
#else
    true;
#endif

std::vector<std::string> ExampleFiles() {
  std::vector<std::string> files;
  for (const QString& name : QDir(ZEBROLIN_EXAMPLES_DIR).entryList({"*.dta"}, QDir::Files, QDir::Name))
    files.push_back((QString(ZEBROLIN_EXAMPLES_DIR) + "/" + name).toStdString());
  return files;
}

class SoakTest : public AppFixture {};

TEST_F(SoakTest, TenThousandTurnsLeaveNoTrace) {
  // Catches leaks, growing memory, crashes and an index leaving the table
  // over a long session that goes through every path of the game.
  std::mt19937 rng(20261216);
  const std::vector<std::string> files = ExampleFiles();
  ASSERT_FALSE(files.empty());

  AutoPlayer player;
  player.answer = [&rng] {
    const WordEntry& entry = wordTable.entries[match.currentIndex];
    return rng() % 3 ? DecodeText(entry.answer, wordTableEncoding) : std::string("falsch");
  };
  player.nextFile = files[0];
  Command(IDM_LOAD);
  Command(IDM_PLAY);

  long settled = 0;
  int practiceTurns = 0;
  while (player.questions < TURNS) {
    const unsigned r = rng() % 100;
    if (r < 2) {
      player.nextFile = files[rng() % files.size()];
      Command(IDM_LOAD);
    } else if (r < 4) {
      match.mode = rng() % 2 ? MODE_IN_ORDER : MODE_RANDOM;  // what the options dialog sets
      Command(IDM_OPTIONS);
    } else if (r < 6) {
      Command(IDM_PLAY);  // during the moving second
    } else if (r < 8) {
      player.yesNo = rng() % 2 ? MBID_YES : MBID_NO;
      WinSendMsg(client, WM_COMMAND, MPFROMSHORT(IDM_PLAY), MPVOID);
    }
    Tick(rng() % 2 ? 4 : 5);
    PmProcessEvents();
    ASSERT_GE(match.currentIndex, 0);
    ASSERT_LT(match.currentIndex, std::max(wordTable.count, 1));
    practiceTurns += PracticeRunning() ? 1 : 0;
    // Between matches, the missed entries first when there are any.
    if (!TimersRunning() && rng() % 2) Command(IDM_PRACTICE);
    if (!TimersRunning()) Command(IDM_PLAY);
    if (!settled && player.questions >= SETTLED_AFTER) settled = ResidentKilobytes();
  }
  const long last = ResidentKilobytes();
  std::printf("resident memory: %ld kB after %d turns, %ld kB after %d\n", settled, SETTLED_AFTER, last,
              player.questions);
  EXPECT_GT(player.Count("Spiel ist vorbei!!!"), 0);
  EXPECT_GT(practiceTurns, 0);
  EXPECT_GT(player.Count("Du hast es geschafft ein Tor zu schießen!!") +
                player.Count("Der Computer hat ein Tor erzielt!"),
            0);
  if (MEASURES_MEMORY) {
    EXPECT_LE(last - settled, 1024);
  }
}

}  // namespace
