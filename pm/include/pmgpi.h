// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing services of our layer: a presentation space over a window being
// painted, in client pixels with the origin at the lower left.
#pragma once

#include "pmtypes.h"

using FIXED = LONG;  // 16.16 fixed point
inline constexpr FIXED MAKEFIXED(int whole, int fraction) {
  return static_cast<FIXED>((whole << 16) | (fraction & 0xFFFF));
}

// Colour indexes.
constexpr LONG CLR_DEFAULT = -3;
constexpr LONG CLR_WHITE = -2;
constexpr LONG CLR_BLACK = -1;
constexpr LONG CLR_BACKGROUND = 0;
constexpr LONG CLR_BLUE = 1;
constexpr LONG CLR_RED = 2;
constexpr LONG CLR_PINK = 3;
constexpr LONG CLR_GREEN = 4;
constexpr LONG CLR_CYAN = 5;
constexpr LONG CLR_YELLOW = 6;
constexpr LONG CLR_NEUTRAL = 7;

// Background mix modes.
constexpr LONG BM_DEFAULT = 0;
constexpr LONG BM_OR = 1;
constexpr LONG BM_OVERPAINT = 2;
constexpr LONG BM_LEAVEALONE = 5;

// Fill patterns: solid, or the sparse dotted one (foreground dots on the
// background colour).
constexpr LONG PATSYM_DEFAULT = 0;
constexpr LONG PATSYM_DENSE7 = 7;
constexpr LONG PATSYM_SOLID = 16;

constexpr LONG LINEEND_DEFAULT = 0;
constexpr LONG LINEEND_FLAT = 1;
constexpr LONG LINEEND_SQUARE = 2;
constexpr LONG LINEEND_ROUND = 3;

constexpr ULONG DRO_FILL = 1;
constexpr ULONG DRO_OUTLINE = 2;
constexpr ULONG DRO_OUTLINEFILL = 3;

constexpr ULONG DBM_NORMAL = 0x0000;

constexpr LONG GPI_ERROR = 0;
constexpr LONG GPI_OK = 1;

struct ARCPARAMS {
  LONG lP;
  LONG lQ;
  LONG lR;
  LONG lS;
};

BOOL GpiErase(HPS hps);
BOOL GpiSetColor(HPS hps, LONG colour);
BOOL GpiSetBackColor(HPS hps, LONG colour);
BOOL GpiSetBackMix(HPS hps, LONG mix);
BOOL GpiSetPattern(HPS hps, LONG pattern);
BOOL GpiSetLineWidthGeom(HPS hps, LONG width);
BOOL GpiSetLineEnd(HPS hps, LONG lineEnd);
BOOL GpiMove(HPS hps, const POINTL* point);
LONG GpiLine(HPS hps, const POINTL* point);
BOOL GpiBeginPath(HPS hps, LONG pathId);
BOOL GpiEndPath(HPS hps);
LONG GpiStrokePath(HPS hps, LONG pathId, ULONG options);
BOOL GpiSetArcParams(HPS hps, const ARCPARAMS* params);
LONG GpiFullArc(HPS hps, ULONG control, FIXED multiplier);
// Draws count bytes of UTF-8 text with its baseline starting at point.
LONG GpiCharStringAt(HPS hps, const POINTL* point, LONG count, PCSZ text);

// The corners of the box count bytes of UTF-8 text take in the space's
// font, relative to the start of their baseline, and where text drawn after
// them would start; whole pixels, rounded outwards.
constexpr LONG TXTBOX_TOPLEFT = 0;
constexpr LONG TXTBOX_BOTTOMLEFT = 1;
constexpr LONG TXTBOX_TOPRIGHT = 2;
constexpr LONG TXTBOX_BOTTOMRIGHT = 3;
constexpr LONG TXTBOX_CONCAT = 4;
constexpr LONG TXTBOX_COUNT = 5;
BOOL GpiQueryTextBox(HPS hps, LONG count, PCSZ text, LONG points, POINTL* box);

HBITMAP GpiLoadBitmap(HPS hps, HMODULE resources, ULONG id, LONG width, LONG height);
BOOL GpiDeleteBitmap(HBITMAP bitmap);
BOOL WinDrawBitmap(HPS hps, HBITMAP bitmap, const RECTL* source, const POINTL* destination, LONG foreground,
                   LONG background, ULONG flags);
