// SPDX-License-Identifier: GPL-3.0-or-later
// The question dialog and the asking of an entry: what the dialog shows,
// how the typed answer is judged, cancelling, and a table with no entry.
#include "appfixture.h"
#include "firstpicks.h"
#include "repeat.h"
#include "turnsteps.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

class QuestionTest : public AppFixture {};

// The framed box around the word: the one plain frame among the controls.
QFrame* WordBox(const ModalInfo& info) {
  for (QFrame* f : info.widget->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
    if (f->metaObject() == &QFrame::staticMetaObject) return f;
  return nullptr;
}

TEST_F(QuestionTest, DialogShowsTheCurrentEntryInTemplate100) {
  // Catches a dialog built from the wrong template, showing another entry,
  // with a close button, or with the focus or the default button elsewhere.
  Load(WriteTempFile("two.dta", "Erste|eins#one\r\nÜbersetze ins Englische:|das Haus#house\r\n"));
  match.currentIndex = 1;
  bool checked = false;
  ModalScript script;
  script.Then([&](ModalInfo& info) -> std::optional<ULONG> {
    EXPECT_EQ(info.kind, ModalKind::Dialog);
    EXPECT_EQ(info.dialogId, IDD_QUESTION);
    EXPECT_EQ(info.title, "Deine Aufgabe:");
    EXPECT_EQ(ControlText(info.hwnd, IDC_PROMPT), "Übersetze ins Englische:");
    EXPECT_EQ(ControlText(info.hwnd, IDC_WORD), "das Haus");
    EXPECT_EQ(ControlText(info.hwnd, IDC_ANSWER), "");
    EXPECT_EQ(ControlText(info.hwnd, DID_OK), "~Ok");
    EXPECT_EQ(ControlText(info.hwnd, DID_CANCEL), "~Abbruch");

    auto* prompt = qobject_cast<QLabel*>(Control(info, IDC_PROMPT));
    auto* word = qobject_cast<QLabel*>(Control(info, IDC_WORD));
    auto* answer = qobject_cast<QLineEdit*>(Control(info, IDC_ANSWER));
    auto* ok = qobject_cast<QPushButton*>(Control(info, DID_OK));
    auto* cancel = qobject_cast<QPushButton*>(Control(info, DID_CANCEL));
    QFrame* box = WordBox(info);
    if (!prompt || !word || !answer || !ok || !cancel || !box) {
      ADD_FAILURE() << "a control of template 100 is missing or of another kind";
      return DID_CANCEL;
    }
    EXPECT_EQ(info.widget->focusWidget(), answer);
    PmProcessEvents();  // once the dialog is the active window, keys go there
    EXPECT_EQ(QApplication::focusWidget(), answer);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(cancel->isDefault());
    const Qt::WindowFlags flags = info.widget->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);

    // The word centred inside its box, the prompt centred above it.
    EXPECT_TRUE(box->geometry().contains(word->geometry()));
    EXPECT_LE(qAbs(box->geometry().center().x() - word->geometry().center().x()), 1);
    EXPECT_LT(prompt->geometry().bottom(), box->geometry().top());
    EXPECT_TRUE(word->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(prompt->alignment() & Qt::AlignHCenter);
    checked = true;

    TypeText(info, "house");
    PressKey(info, Qt::Key_Return);
    return std::nullopt;
  });
  Command(IDM_PLAY);
  EXPECT_TRUE(checked);
  EXPECT_EQ(match.lastAnswerRight, 1);
  EXPECT_TRUE(TimersRunning());
  EXPECT_TRUE(script.done());
}

TEST_F(QuestionTest, FullAnswerFieldHolds32CharactersAndHandsTheFocusToOk) {
  // Catches an answer field limited to another length than 32 characters, or
  // one that keeps the focus when full (no auto-tab), so the next key is lost.
  Load(WriteTempFile("one.dta", NumberedEntries(1)));
  std::string field;
  bool focusOnOk = false;
  ModalScript script;
  script.Then([&](ModalInfo& info) -> std::optional<ULONG> {
    PmProcessEvents();  // once the dialog is the active window, keys go there
    // Key by key, each to where the focus is at that moment, as typing goes.
    for (int i = 0; i < 33; ++i) TypeText(info, "x");
    field = ControlText(info.hwnd, IDC_ANSWER);
    focusOnOk = info.widget->focusWidget() == Control(info, DID_OK);
    PressKey(info, Qt::Key_Return);
    return std::nullopt;
  });
  Command(IDM_PLAY);
  EXPECT_EQ(field, std::string(32, 'x'));
  EXPECT_TRUE(focusOnOk);
  EXPECT_TRUE(TimersRunning());
  EXPECT_TRUE(script.done());
}

TEST_F(QuestionTest, CancelThenNoAsksTheSameEntryWithAnEmptyField) {
  // Catches a declined abort that draws a new entry, keeps the typed text,
  // or forgets how the latest answer went.
  Load(WriteTempFile("ten.dta", NumberedEntries(10)));
  std::vector<std::string> shown;
  std::vector<std::string> fields;
  auto note = [&](const ModalInfo& info) {
    shown.push_back(ControlText(info.hwnd, IDC_PROMPT) + " " + ControlText(info.hwnd, IDC_WORD));
    fields.push_back(ControlText(info.hwnd, IDC_ANSWER));
  };
  ModalScript script;
  script.Answer("a0");
  Command(IDM_PLAY);
  LONG lastAnswerWhileAskedAgain = -1;
  ULONG randomStateBefore = randomState;
  script.Then([&](ModalInfo& info) -> std::optional<ULONG> {
    note(info);
    randomStateBefore = randomState;
    TypeText(info, "halb getippt");
    PressKey(info, Qt::Key_Escape);
    return std::nullopt;
  });
  script.Then([](ModalInfo& info) -> std::optional<ULONG> {
    EXPECT_EQ(info.kind, ModalKind::MessageBox);
    EXPECT_EQ(info.text, "Willst Du wirklich aufhören?");
    EXPECT_EQ(info.title, "Spielen");
    EXPECT_EQ(info.style, MB_YESNO | MB_ICONQUESTION);
    return MBID_NO;
  });
  script.Then([&](ModalInfo& info) -> std::optional<ULONG> {
    note(info);
    lastAnswerWhileAskedAgain = match.lastAnswerRight;
    return AnswerShown(Reply::Wrong)(info);
  });
  Tick(5);
  const std::string pick = std::to_string(FIRST_PICKS_OF_TEN[0]);
  const std::string firstPick = "p" + pick + " w" + pick;
  EXPECT_EQ(shown, (std::vector<std::string>{firstPick, firstPick}));
  EXPECT_EQ(fields, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(lastAnswerWhileAskedAgain, 1);
  EXPECT_EQ(randomState, randomStateBefore);
  EXPECT_EQ(match.lastAnswerRight, 0);
  EXPECT_TRUE(TimersRunning());
  EXPECT_TRUE(script.done());
}

TEST_F(QuestionTest, CancelThenYesShowsTheFinalScoreAndResets) {
  // Catches the scores swapped in the final text, a reset that keeps part
  // of the match, or a turn started after the abort.
  Load(WriteTempFile("ten.dta", NumberedEntries(10)));
  match.playerScore = 12;
  match.computerScore = 3;
  match.playPos = POINTL{122, KICK_OFF.y};
  match.currentIndex = 7;
  PaintRecorder paints(PmWidget(client));
  ModalScript script;
  script.Escape().Box(MBID_YES).Box();
  Command(IDM_PLAY);
  ASSERT_EQ(script.seen().size(), 3u);
  EXPECT_EQ(script.seen()[1].text, "Willst Du wirklich aufhören?");
  const SeenModal& final = script.seen()[2];
  EXPECT_EQ(final.kind, ModalKind::MessageBox);
  EXPECT_EQ(final.title, "Spiel abgebrochen!");
  EXPECT_EQ(final.text, "\nDer Spielstand war: Spieler 12 - Computer 3");
  EXPECT_EQ(final.style, MB_OK | MB_INFORMATION);

  EXPECT_EQ(match.playerScore, 0);
  EXPECT_EQ(match.computerScore, 0);
  EXPECT_EQ(match.playPos.x, KICK_OFF.x);
  EXPECT_EQ(match.playPos.y, KICK_OFF.y);
  EXPECT_EQ(match.mode, MODE_RANDOM);
  EXPECT_FALSE(TimersRunning());
  PmProcessEvents();
  EXPECT_TRUE(QRegion(PmWidget(client)->rect()).subtracted(paints.region()).isEmpty());

  std::vector<std::string> prompts;
  script.Then(AnswerShown(Reply::Right, &prompts));
  Command(IDM_PLAY);
  EXPECT_EQ(prompts, std::vector<std::string>{"p0"});
  EXPECT_TRUE(script.done());
}

struct AnswerCase {
  const char* name;
  const char* prompt;  // "\x81" (ü in code page 850) makes the file code page 850
  const char* answer;  // the bytes of the file's answer
  const char* typed;   // UTF-8, as the keyboard gives it
  bool right;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class AnswerTest : public AppFixture, public testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTest, TypedTextIsComparedByteForByte) {
  // Catches a comparison that ignores case or blanks, reads the field in the
  // wrong code page, or cuts a long answer in the middle of a character.
  const AnswerCase& c = GetParam();
  Load(WriteTempFile(std::string(c.name) + ".dta", std::string(c.prompt) + "|w#" + c.answer + "\r\n"));
  ASSERT_EQ(wordTable.count, 1);
  match.lastAnswerRight = c.right ? 0 : 1;
  ModalScript script;
  script.Answer(c.typed);
  Command(IDM_PLAY);
  EXPECT_TRUE(script.done());
  EXPECT_EQ(match.lastAnswerRight, c.right ? 1 : 0);
  EXPECT_TRUE(TimersRunning());
}

const std::string k28 = std::string(28, 'a');
const std::string k28Umlaut = k28 + "ä";  // 30 bytes in UTF-8: the file keeps 28
const std::string k29 = std::string(29, 'b');
const std::string k29AndMore = k29 + "x";
const std::string k20Cp850 = std::string(20, '\x81');
const std::string k20Umlauts = Repeat("ü", 20);  // 40 bytes typed, 20 in the file

INSTANTIATE_TEST_SUITE_P(
    Question, AnswerTest,
    testing::Values(
        AnswerCase{"Same", "p", "Haus", "Haus", true}, AnswerCase{"OtherCase", "p", "Haus", "haus", false},
        AnswerCase{"BlankTypedAfter", "p", "Haus", "Haus ", false},
        AnswerCase{"BlankInFileBefore", "p", " Haus", " Haus", true},
        AnswerCase{"BlankInFileMissed", "p", " Haus", "Haus", false},
        AnswerCase{"BothEmpty", "p", "", "", true}, AnswerCase{"NothingTyped", "p", "Haus", "", false},
        AnswerCase{"UmlautUtf8", "p", "T\xC3\xBCr", "Tür", true},
        AnswerCase{"UmlautCp850", "\x81", "T\x81r", "Tür", true},
        AnswerCase{"UmlautLeftOutCp850", "\x81", "T\x81r", "Tur", false},
        AnswerCase{"NotInCp850", "\x81", "T?r", "T€r", false},
        AnswerCase{"LongUtf8CutBeforeTheUmlaut", "p", k28Umlaut.c_str(), k28Umlaut.c_str(), true},
        AnswerCase{"TypedPast29Bytes", "p", k29.c_str(), k29AndMore.c_str(), true},
        AnswerCase{"Cp850UmlautsPast29Utf8Bytes", "\x81", k20Cp850.c_str(), k20Umlauts.c_str(), true}),
    [](const testing::TestParamInfo<AnswerCase>& p) { return std::string(p.param.name); });

TEST_F(QuestionTest, EmptyTableAsksNothing) {
  // Catches a question about an entry that does not exist, or a turn
  // started without one.
  for (bool loaded : {false, true}) {
    if (loaded) Load(WriteTempFile("incomplete.dta", "Frage|Wort#Antwort ohne Zeilenende"));
    ASSERT_EQ(wordTable.count, 0);
    ModalScript script;
    script.Box();
    Command(IDM_PLAY);
    ASSERT_EQ(script.seen().size(), 1u) << (loaded ? "after a load" : "before any load");
    EXPECT_EQ(script.seen()[0].kind, ModalKind::MessageBox);
    EXPECT_EQ(script.seen()[0].title, "Spielen");
    EXPECT_FALSE(script.seen()[0].text.empty());
    EXPECT_FALSE(TimersRunning());
    EXPECT_EQ(match.currentIndex, 0);
  }
}

}  // namespace
