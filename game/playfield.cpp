// The playfield: the pitch picture, both scores and the group of two figures
// with the ball between them.
#include "match.h"

#include "gamecontext.h"
#include "ids.h"

#include <cstdio>

namespace {

constexpr POINTL PITCH_ORIGIN{20, 20};
constexpr POINTL COMPUTER_LABEL{40, 55};
constexpr POINTL PLAYER_LABEL{350, 55};
constexpr int LABEL_BUFFER = 16;
constexpr int LABEL_CHARS = 13;
constexpr PCSZ PLAYFIELD_NAME = "Spielfeld";
constexpr int DESCRIPTION_BUFFER = 48;  // both scores at their widest

// The scores the client window's description last told. The window is
// described when it is created, so this never speaks of an older window.
struct Described {
  LONG computer;
  LONG player;
};
Described described{-1, -1};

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

void DrawLabel(HPS hps, POINTL at, Label& label, LONG score) {
  if (label.shown < 0 || label.score != score) {
    // snprintf keeps any score inside the buffer; the label shows 13 characters.
    const int length = std::snprintf(label.text, sizeof label.text, label.format, int(score));
    label.shown = LONG(std::min(LABEL_CHARS, std::min(length, LABEL_BUFFER - 1)));
    label.score = score;
  }
  GpiCharStringAt(hps, &at, label.shown, label.text);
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

void DescribePlayfield(HWND client) {
  char text[DESCRIPTION_BUFFER];
  std::snprintf(text, sizeof text, "Computer: %d, Spieler: %d", int(match.computerScore),
                int(match.playerScore));
  WinSetAccessibleText(client, PLAYFIELD_NAME, text);
  described = {match.computerScore, match.playerScore};
}

void ForgetPlayfieldTexts() {
  described = {-1, -1};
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
  DrawPlayers(hps);
  WinEndPaint(hps);
}
