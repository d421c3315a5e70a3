// SPDX-License-Identifier: GPL-3.0-or-later
// "Fehler üben": which entries a match notes as missed, when the command is
// offered, what a practice match asks and how it runs, and what empties the
// set, played through the client window procedure and the real dialogs.
#include "appfixture.h"
#include "turnsteps.h"

#include <QAccessible>
#include <QTest>
#include <QWidget>

#include <deque>
#include <tuple>

namespace {

constexpr char OVER[] = "Spiel ist vorbei!!!";
constexpr char ABORTED[] = "Spiel abgebrochen!";

bool PracticeOffered() {
  const MRESULT attr =
      WinSendMsg(hwndMenu, MM_QUERYITEMATTR, MPFROM2SHORT(IDM_PRACTICE, TRUE), MPFROM2SHORT(MIA_DISABLED, 0));
  return (SHORT1FROMMR(attr) & MIA_DISABLED) == 0;
}

std::string Description(HWND client) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(PmWidget(client));
  return face ? face->text(QAccessible::Description).toStdString() : "(no interface)";
}

// Answers the questions of a session from a line of replies, one letter a
// question: R right, W wrong, A cancelled and the abort confirmed. Every
// other box gets OK; the titles of the final score boxes are noted.
class Replies {
 public:
  explicit Replies(const std::string& replies) : left_(replies.begin(), replies.end()) {
    PmSetModalHook([this](ModalInfo& info) { return Handle(info); });
  }
  ~Replies() { PmSetModalHook(nullptr); }

  std::vector<std::string> asked;  // the prompt of every question shown
  std::vector<std::string> ends;   // titles of the final score boxes
  bool done() const { return left_.empty(); }

 private:
  std::optional<ULONG> Handle(ModalInfo& info) {
    if (info.kind == ModalKind::MessageBox) {
      if ((info.style & MB_BUTTONMASK) == MB_YESNO) return MBID_YES;
      if (info.title == OVER || info.title == ABORTED) ends.push_back(info.title);
      return MBID_OK;
    }
    EXPECT_EQ(info.dialogId, IDD_QUESTION);
    const std::string prompt = ControlText(info.hwnd, IDC_PROMPT);
    asked.push_back(prompt);
    // Out of replies: the match is aborted, so that the session ends.
    char reply = 'A';
    if (left_.empty())
      ADD_FAILURE() << "a question more than the replies: " << prompt;
    else
      reply = left_.front(), left_.pop_front();
    if (reply == 'A') {
      PressKey(info, Qt::Key_Escape);
      return std::nullopt;
    }
    return AnswerShown(reply == 'R' ? Reply::Right : Reply::Wrong)(info);
  }

  std::deque<char> left_;
};

class PracticeTest : public AppFixture {
 protected:
  // Sends a command and plays the turns it starts with the replies, until
  // no turn runs any more; returns what was asked and how matches ended.
  std::pair<std::vector<std::string>, std::vector<std::string>> Play(USHORT command,
                                                                     const std::string& replies) {
    Replies r(replies);
    Command(command);
    for (int turn = 0; TimersRunning() && turn < 100; ++turn) Tick(5);
    EXPECT_TRUE(r.done()) << "replies left over";
    EXPECT_FALSE(TimersRunning());
    return {r.asked, r.ends};
  }

  void LoadEntries(int n) {
    Load(WriteTempFile("list" + std::to_string(++loads_) + ".dta", NumberedEntries(n)));
  }

  // Plays a match over the first n entries in order with every answer wrong,
  // so that all n are missed.
  void MissAll(int n) {
    LoadEntries(n);
    match.mode = MODE_IN_ORDER;
    Play(IDM_PLAY, std::string(std::size_t(n), 'W'));
    ASSERT_TRUE(PracticeOffered());
  }

 private:
  int loads_ = 0;
};

enum class Do { Play, Practise, Load, OptionsOk, OptionsCancel };

struct Step {
  Do what;
  const char* replies;
  std::vector<std::string> asked;
  const char* end;  // title of the final score box, "" for none
  bool offered;     // "Fehler üben" enabled afterwards
};

struct SessionCase {
  const char* name;
  int entries;
  LONG mode;
  std::vector<Step> steps;
};

void PrintTo(const SessionCase& c, std::ostream* os) { *os << c.name; }

class SessionTest : public PracticeTest, public testing::WithParamInterface<SessionCase> {};

TEST_P(SessionTest, AsksWhatWasMissed) {
  // Catches a practice match that asks the wrong entries or in the wrong
  // order, a right answer that does not take an entry out or a wrong one
  // that does, an abort that loses the entries not reached, a set that
  // survives a new list or accepted options, and the command offered when
  // nothing is missed or withheld when something is.
  const SessionCase& c = GetParam();
  LoadEntries(c.entries);
  match.mode = c.mode;
  int n = 0;
  for (const Step& step : c.steps) {
    SCOPED_TRACE(testing::Message() << "step " << ++n);
    std::vector<std::string> asked, ends;
    switch (step.what) {
      case Do::Play: std::tie(asked, ends) = Play(IDM_PLAY, step.replies); break;
      case Do::Practise: std::tie(asked, ends) = Play(IDM_PRACTICE, step.replies); break;
      case Do::Load: LoadEntries(c.entries); break;
      case Do::OptionsOk:
      case Do::OptionsCancel: {
        ModalScript script;
        script.Then([&step](ModalInfo& info) -> std::optional<ULONG> {
          EXPECT_EQ(info.dialogId, IDD_OPTIONS);
          return step.what == Do::OptionsOk ? DID_OK : DID_CANCEL;
        });
        Command(IDM_OPTIONS);
        EXPECT_TRUE(script.done());
        break;
      }
    }
    EXPECT_EQ(asked, step.asked);
    EXPECT_EQ(ends, *step.end ? std::vector<std::string>{step.end} : std::vector<std::string>{});
    EXPECT_EQ(PracticeOffered(), step.offered);
    EXPECT_EQ(match.mode, c.mode);
  }
}

using V = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Practice, SessionTest,
    testing::Values(SessionCase{"WrongOnesInListOrderUntilAllAreRight",
                                3,
                                MODE_IN_ORDER,
                                {{Do::Play, "WRW", V{"p0", "p1", "p2"}, OVER, true},
                                 {Do::Practise, "RR", V{"p0", "p2"}, OVER, false},
                                 {Do::Practise, "", V{}, "", false}}},
                    SessionCase{"WrongInPracticeStaysRightLeaves",
                                4,
                                MODE_IN_ORDER,
                                {{Do::Play, "WWRW", V{"p0", "p1", "p2", "p3"}, OVER, true},
                                 {Do::Practise, "WRR", V{"p0", "p1", "p3"}, OVER, true},
                                 {Do::Practise, "R", V{"p0"}, OVER, false}}},
                    SessionCase{"RightLaterInTheSameMatchStaysNoted",
                                1,
                                MODE_RANDOM,
                                {{Do::Play, "WRRA", V{"p0", "p0", "p0", "p0"}, ABORTED, true},
                                 {Do::Practise, "R", V{"p0"}, OVER, false}}},
                    SessionCase{"NothingMissedNothingOffered",
                                3,
                                MODE_IN_ORDER,
                                {{Do::Play, "RRR", V{"p0", "p1", "p2"}, OVER, false},
                                 {Do::Practise, "", V{}, "", false},
                                 {Do::Play, "A", V{"p0"}, ABORTED, false}}},
                    SessionCase{"AbortedMatchOffersWhatItMissed",
                                4,
                                MODE_IN_ORDER,
                                {{Do::Play, "WA", V{"p0", "p1"}, ABORTED, true},
                                 {Do::Practise, "R", V{"p0"}, OVER, false}}},
                    SessionCase{"AbortedPracticeKeepsWhatItDidNotReach",
                                5,
                                MODE_IN_ORDER,
                                {{Do::Play, "WWWWR", V{"p0", "p1", "p2", "p3", "p4"}, OVER, true},
                                 {Do::Practise, "RA", V{"p0", "p1"}, ABORTED, true},
                                 {Do::Practise, "RRR", V{"p1", "p2", "p3"}, OVER, false}}},
                    SessionCase{"RandomMatchPractisedInListOrder",
                                10,
                                MODE_RANDOM,
                                // Entry 0 first, then the fixed random picks 5, 8, 7, 5.
                                {{Do::Play, "WWWWA", V{"p0", "p5", "p8", "p7", "p5"}, ABORTED, true},
                                 {Do::Practise, "RWRR", V{"p0", "p5", "p7", "p8"}, OVER, true},
                                 {Do::Practise, "R", V{"p5"}, OVER, false}}},
                    SessionCase{"SpielenPlaysTheWholeListAndAddsItsMisses",
                                3,
                                MODE_IN_ORDER,
                                {{Do::Play, "WRR", V{"p0", "p1", "p2"}, OVER, true},
                                 {Do::Play, "RRW", V{"p0", "p1", "p2"}, OVER, true},
                                 {Do::Practise, "RR", V{"p0", "p2"}, OVER, false}}},
                    SessionCase{"NewListEmptiesTheSet",
                                3,
                                MODE_IN_ORDER,
                                {{Do::Play, "WWW", V{"p0", "p1", "p2"}, OVER, true},
                                 {Do::Load, "", V{}, "", false},
                                 {Do::Practise, "", V{}, "", false},
                                 {Do::Play, "RWR", V{"p0", "p1", "p2"}, OVER, true},
                                 {Do::Practise, "R", V{"p1"}, OVER, false}}},
                    SessionCase{"AcceptedOptionsEmptyTheSetCancelledKeepIt",
                                3,
                                MODE_IN_ORDER,
                                {{Do::Play, "WRR", V{"p0", "p1", "p2"}, OVER, true},
                                 {Do::OptionsCancel, "", V{}, "", true},
                                 {Do::OptionsOk, "", V{}, "", false},
                                 {Do::Practise, "", V{}, "", false}}}),
    [](const testing::TestParamInfo<SessionCase>& p) { return std::string(p.param.name); });

TEST_F(PracticeTest, PracticeMatchRunsAsAnInOrderMatch) {
  // Catches a practice match with its own boxes, movement or goals: the
  // right answer must show after a wrong one, two wrong answers score for
  // the computer, and the end shows the same final score box and resets.
  MissAll(3);
  ModalScript script;
  script.Answer("falsch");
  Command(IDM_PRACTICE);
  EXPECT_EQ(Description(client), "Computer: 0, Spieler: 0. Richtig war: w0 → a0\nFehler üben: 3 Einträge");
  for (int tick = 0; tick < 5; ++tick) PmFireTimer(client, TID_MOVE);
  EXPECT_EQ(match.playPos.x, KICK_OFF.x + 50);
  script.Answer("falsch");
  Tick(0);
  script.Box();  // the computer's goal
  script.Answer("a2");
  Tick(5);
  script.Box();  // the end of the match
  Tick(5);
  ASSERT_TRUE(script.done());
  const std::vector<SeenModal>& seen = script.seen();
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[2].text, "Der Computer hat ein Tor erzielt!");
  EXPECT_EQ(seen[4].title, OVER);
  EXPECT_EQ(seen[4].text, "\nDer Spielstand war: Spieler 0 - Computer 1");
  EXPECT_EQ(seen[4].style, MB_OK | MB_INFORMATION);
  EXPECT_EQ(match.computerScore, 0);
  EXPECT_EQ(match.currentIndex, 0);
  EXPECT_FALSE(TimersRunning());
  EXPECT_EQ(Description(client), "Computer: 0, Spieler: 0");
}

TEST_F(PracticeTest, DescriptionTellsThePracticeAndItsSize) {
  // Catches a screen reader not told that a practice match runs, told a
  // wrong number, or still told so once it has ended.
  const struct {
    int missed;
    const char* line;
  } cases[] = {{1, "\nFehler üben: 1 Eintrag"}, {3, "\nFehler üben: 3 Einträge"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missed);
    MissAll(c.missed);
    std::string during;
    ModalScript look;
    look.Then([&](ModalInfo& info) -> std::optional<ULONG> {
      during = Description(client);
      PressKey(info, Qt::Key_Escape);
      return std::nullopt;
    });
    look.Box(MBID_YES).Box();
    Command(IDM_PRACTICE);
    EXPECT_TRUE(look.done());
    EXPECT_EQ(during, std::string("Computer: 0, Spieler: 0") + c.line);
    EXPECT_EQ(Description(client), "Computer: 0, Spieler: 0");
  }
}

TEST_F(PracticeTest, KeyF4PractisesOnlyWhenOffered) {
  // Catches a key that starts a practice match with nothing to practise,
  // or none at all once the command is offered.
  LoadEntries(2);
  ASSERT_TRUE(MakeActive(frame));
  {
    ModalScript script;
    QTest::keyClick(PmWidget(frame), Qt::Key_F4);
    PmProcessEvents();
    EXPECT_TRUE(script.seen().empty());
  }
  match.mode = MODE_IN_ORDER;
  Play(IDM_PLAY, "RW");
  ASSERT_TRUE(MakeActive(frame));
  std::vector<std::string> asked;
  ModalScript script;
  script.Then(AnswerShown(Reply::Right, &asked));
  QTest::keyClick(PmWidget(frame), Qt::Key_F4);
  PmProcessEvents();
  EXPECT_TRUE(script.done());
  EXPECT_EQ(asked, V{"p1"});
}

TEST_F(PracticeTest, SecondChoiceQueuedWhileTheFirstAsksStartsNothing) {
  // Catches a practice match started twice by a key pressed twice: both
  // choices are queued before the first opens its question, and the second
  // would restart the practice under it.
  MissAll(2);
  Replies replies("RR");
  WinPostMsg(client, WM_COMMAND, MPFROMSHORT(IDM_PRACTICE), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
  WinPostMsg(client, WM_COMMAND, MPFROMSHORT(IDM_PRACTICE), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
  PmProcessEvents();
  while (TimersRunning()) Tick(5);
  EXPECT_EQ(replies.asked, (V{"p0", "p1"}));
  EXPECT_EQ(replies.ends, V{OVER});
  EXPECT_FALSE(PracticeOffered());
}

TEST_F(PracticeTest, SpielenDuringAPracticeTurnPlaysTheWholeList) {
  // Catches "Spielen" that goes on with the practice entries, or leaves the
  // description telling of a practice that no longer runs.
  LoadEntries(3);
  match.mode = MODE_IN_ORDER;
  Play(IDM_PLAY, "RWW");
  Replies replies("WRR");
  Command(IDM_PRACTICE);  // p1, wrong
  ASSERT_TRUE(TimersRunning());
  Command(IDM_PLAY);  // during the moving second: entry 0 of the whole list
  EXPECT_EQ(Description(client).find("Fehler üben"), std::string::npos);
  Tick(5);  // the turn behind it goes on in order: entry 1
  EXPECT_EQ(replies.asked, (V{"p1", "p0", "p1"}));
  EXPECT_EQ(match.currentIndex, 1);
}

TEST_F(PracticeTest, LoadDuringAPracticeTurnEndsThePractice) {
  // Catches a practice match that goes on over the entries of a new list,
  // or a command still offered for entries of the list before.
  MissAll(3);
  Replies replies("W");
  Command(IDM_PRACTICE);  // p0, wrong
  ASSERT_TRUE(TimersRunning());
  {
    ModalScript script;
    script.File(WriteTempFile("other.dta", "q0|v0#b0\r\nq1|v1#b1\r\n"));
    Command(IDM_LOAD);
    EXPECT_TRUE(script.done());
  }
  EXPECT_EQ(Description(client).find("Fehler üben"), std::string::npos);
  EXPECT_FALSE(PracticeOffered());
  Replies after("R");
  Tick(5);  // the turn ends as after any load: on in order, in the new list
  EXPECT_EQ(after.asked, V{"q1"});
}

}  // namespace
