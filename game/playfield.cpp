// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield: the pitch picture, both scores, the right answer after a
// wrong one, and the group of two figures with the ball between them.
#include "match.h"

#include "gamecontext.h"
#include "ids.h"
#include "practice.h"
#include "sourcelist.h"
#include "wordtable.h"

#include <cstdio>
#include <string>

namespace {

constexpr POINTL PITCH_ORIGIN{20, 20};
constexpr POINTL COMPUTER_LABEL{40, 55};
constexpr POINTL PLAYER_LABEL{350, 55};
constexpr int LABEL_BUFFER = 16;
constexpr int LABEL_CHARS = 13;
constexpr PCSZ PLAYFIELD_NAME = "Spielfeld";
constexpr int DESCRIPTION_BUFFER = 48;  // both scores at their widest
// The right answer keeps this far from the score labels on either side.
constexpr LONG ANSWER_GAP = 12;
constexpr char ELLIPSIS[] = "…";

// The scores the client window's description last told. The window is
// described when it is created, so this never speaks of an older window.
struct Described {
  LONG computer;
  LONG player;
};
Described described{-1, -1};

// After a wrong answer, the entry's word and its right answer, "der Hund →
// dog"; empty while none is shown.
std::string rightAnswer;

// The right answer as last fitted between the scores, and where it stands.
// The moving group repaints ten times a second; the text is measured again
// only when it or the computer's label, which bounds it, has changed.
struct AnswerLayout {
  LONG computerScore = -1;  // negative: to be laid out
  std::string text;
  POINTL at{0, 0};
};
AnswerLayout answerLayout;

// A score label as last formatted. The moving group repaints its box ten
// times a second, and formatting a label costs more than drawing it where
// the clip leaves it out; a label is formatted again when its score changed.
struct Label {
  const char* format;
  LONG score;
  char text[LABEL_BUFFER];
  LONG shown;  // characters drawn; negative until formatted
};
Label computerLabel{"Computer: %01d  ", 0, {}, -1};
Label playerLabel{"Spieler: %01d    ", 0, {}, -1};

const Label& Formatted(Label& label, LONG score) {
  if (label.shown < 0 || label.score != score) {
    // snprintf keeps any score inside the buffer; the label shows 13 characters.
    const int length = std::snprintf(label.text, sizeof label.text, label.format, int(score));
    label.shown = LONG(std::min(LABEL_CHARS, std::min(length, LABEL_BUFFER - 1)));
    label.score = score;
  }
  return label;
}

void DrawLabel(HPS hps, POINTL at, Label& label, LONG score) {
  const Label& formatted = Formatted(label, score);
  GpiCharStringAt(hps, &at, formatted.shown, formatted.text);
}

LONG TextWidth(HPS hps, const std::string& text) {
  POINTL box[TXTBOX_COUNT];
  GpiQueryTextBox(hps, LONG(text.size()), text.c_str(), TXTBOX_COUNT, box);
  return box[TXTBOX_CONCAT].x;
}

// The room between the two score labels, on their baseline, that the right
// answer is drawn in; its height is the font's.
RECTL AnswerBand(HPS hps) {
  const Label& computer = Formatted(computerLabel, match.computerScore);
  POINTL box[TXTBOX_COUNT];
  GpiQueryTextBox(hps, computer.shown, computer.text, TXTBOX_COUNT, box);
  return RECTL{COMPUTER_LABEL.x + box[TXTBOX_CONCAT].x + ANSWER_GAP,
               COMPUTER_LABEL.y + box[TXTBOX_BOTTOMLEFT].y, PLAYER_LABEL.x - ANSWER_GAP,
               COMPUTER_LABEL.y + box[TXTBOX_TOPLEFT].y};
}

// The text cut at its end, character by character, with "…" until it is no
// wider than `width`.
std::string Fitted(HPS hps, std::string text, LONG width) {
  if (TextWidth(hps, text) <= width) return text;
  while (!text.empty()) {
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.erase(end);
    if (TextWidth(hps, text + ELLIPSIS) <= width) return text + ELLIPSIS;
  }
  return "";
}

// The right answer centred in the band between the scores; a long word
// gives way before the answer, which is what the player needs to read.
void LayOutRightAnswer(HPS hps) {
  const RECTL band = AnswerBand(hps);
  const LONG room = band.xRight - band.xLeft;
  const std::size_t arrow = rightAnswer.find(" → ");
  const std::string answer = Fitted(hps, rightAnswer.substr(arrow), room);
  answerLayout.text = Fitted(hps, rightAnswer.substr(0, arrow), room - TextWidth(hps, answer)) + answer;
  answerLayout.at = {(band.xLeft + band.xRight - TextWidth(hps, answerLayout.text)) / 2, COMPUTER_LABEL.y};
  answerLayout.computerScore = match.computerScore;
}

void DrawRightAnswer(HPS hps) {
  if (rightAnswer.empty()) return;
  if (answerLayout.computerScore != match.computerScore) LayOutRightAnswer(hps);
  GpiCharStringAt(hps, &answerLayout.at, LONG(answerLayout.text.size()), answerLayout.text.c_str());
}

// Repaints the band where the right answer stands, as it changes.
void InvalidateAnswerBand(HWND client) {
  HPS hps = WinGetPS(client);
  const RECTL band = AnswerBand(hps);
  WinReleasePS(hps);
  const RECTL around{band.xLeft - 1, band.yBottom - 1, band.xRight + 1, band.yTop + 1};
  WinInvalidateRect(client, &around, TRUE);
}

void DrawFigure(HPS hps, LONG colour, LONG x, LONG y) {
  GpiSetColor(hps, colour);
  GpiSetLineWidthGeom(hps, 7);
  GpiBeginPath(hps, 1);
  const POINTL foot{x, y};
  const POINTL head{x, y + 15};
  GpiMove(hps, &foot);
  GpiLine(hps, &head);
  GpiEndPath(hps);
  GpiSetLineEnd(hps, LINEEND_ROUND);
  GpiStrokePath(hps, 1, 0);
}

}  // namespace

void DrawScores(HPS hps) {
  DrawLabel(hps, COMPUTER_LABEL, computerLabel, match.computerScore);
  DrawLabel(hps, PLAYER_LABEL, playerLabel, match.playerScore);
}

void DrawPlayers(HPS hps) {
  const LONG x = match.playPos.x;
  const LONG y = match.playPos.y;
  DrawFigure(hps, CLR_RED, x, y);
  DrawFigure(hps, CLR_BLUE, x + 70, y);

  GpiSetColor(hps, CLR_BLACK);
  GpiSetBackColor(hps, CLR_WHITE);
  GpiSetPattern(hps, PATSYM_DENSE7);
  GpiSetBackMix(hps, BM_OR);
  const POINTL centre{x + 35, y + 2};
  GpiMove(hps, &centre);
  const ARCPARAMS circle{5, 5, 0, 0};
  GpiSetArcParams(hps, &circle);
  GpiFullArc(hps, DRO_OUTLINEFILL, MAKEFIXED(1, 0));
  GpiSetColor(hps, CLR_DEFAULT);
}

void ShowRightAnswer(HWND client, const WordEntry& entry) {
  const std::string text =
      DecodeText(entry.word, wordTableEncoding) + " → " + DecodeText(entry.answer, wordTableEncoding);
  if (text == rightAnswer) return;
  rightAnswer = text;
  answerLayout = AnswerLayout{};
  InvalidateAnswerBand(client);
  DescribePlayfield(client);
}

void HideRightAnswer(HWND client) {
  if (rightAnswer.empty()) return;
  rightAnswer.clear();
  InvalidateAnswerBand(client);
  DescribePlayfield(client);
}

void DescribePlayfield(HWND client) {
  char scores[DESCRIPTION_BUFFER];
  std::snprintf(scores, sizeof scores, "Computer: %d, Spieler: %d", int(match.computerScore),
                int(match.playerScore));
  std::string text = rightAnswer.empty() ? scores : std::string(scores) + ". Richtig war: " + rightAnswer;
  if (PracticeRunning()) text += "\nFehler üben: " + EntriesText(std::size_t(PracticeSize()));
  WinSetAccessibleText(client, PLAYFIELD_NAME, text.c_str());
  described = {match.computerScore, match.playerScore};
}

void ForgetPlayfieldTexts() {
  described = {-1, -1};
  rightAnswer.clear();
  answerLayout = AnswerLayout{};
  computerLabel.shown = -1;
  playerLabel.shown = -1;
}

void PaintPlayfield(HWND client) {
  // Every change of a score repaints the whole window, so a paint is where
  // the description learns of it; the many paints of a moving group pass.
  if (described.computer != match.computerScore || described.player != match.playerScore)
    DescribePlayfield(client);
  HPS hps = WinBeginPaint(client, NULLHANDLE, nullptr);
  GpiErase(hps);
  WinDrawBitmap(hps, gameContext.pitch, nullptr, &PITCH_ORIGIN, 0, 0, DBM_NORMAL);
  DrawScores(hps);
  DrawRightAnswer(hps);
  DrawPlayers(hps);
  WinEndPaint(hps);
}
