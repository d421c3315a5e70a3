// SPDX-License-Identifier: GPL-3.0-or-later
// Basic types, handles and message parameters of our window-system layer.
// Game code speaks only in these; the layer maps them onto Qt.
#pragma once

#include <cstddef>
#include <cstdint>

using ULONG = std::uint32_t;
using LONG = std::int32_t;
using USHORT = std::uint16_t;
using SHORT = std::int16_t;
using UCHAR = std::uint8_t;
using BOOL = std::uint32_t;
using CHAR = char;
using PSZ = char*;
using PCSZ = const char*;
using PVOID = void*;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Handles are opaque pointers; each kind is its own type. Windows,
// presentation spaces and bitmaps are named by numbers the layer hands out,
// never by an address, so that no handle names anything once its object has
// gone; their pointed-to types are never defined.
struct PmWindowHandle;
struct PmPresSpaceHandle;
struct PmBitmapHandle;
struct PmAnchor;
struct PmQueue;
struct ResourceModule;

using HWND = PmWindowHandle*;
using HPS = PmPresSpaceHandle*;
using HBITMAP = PmBitmapHandle*;
using HAB = PmAnchor*;
using HMQ = PmQueue*;
using HMODULE = const ResourceModule*;

constexpr std::nullptr_t NULLHANDLE = nullptr;

// The screen. Owner-less dialogs and message boxes name it as their parent.
extern const HWND HWND_DESKTOP;
// Z-order position for WinSetWindowPos.
extern const HWND HWND_TOP;

// Message parameters and results carry a 32-bit value in a pointer-sized slot.
using MPARAM = void*;
using MRESULT = void*;

constexpr MPARAM MPVOID = nullptr;

inline MPARAM MPFROMLONG(ULONG l) { return reinterpret_cast<MPARAM>(static_cast<std::uintptr_t>(l)); }
inline MPARAM MPFROMSHORT(USHORT s) { return MPFROMLONG(s); }
inline MPARAM MPFROM2SHORT(USHORT lo, USHORT hi) { return MPFROMLONG(ULONG(lo) | (ULONG(hi) << 16)); }
inline MPARAM MPFROMP(const void* p) { return const_cast<void*>(p); }
inline ULONG LONGFROMMP(MPARAM mp) { return static_cast<ULONG>(reinterpret_cast<std::uintptr_t>(mp)); }
inline USHORT SHORT1FROMMP(MPARAM mp) { return static_cast<USHORT>(LONGFROMMP(mp) & 0xFFFF); }
inline USHORT SHORT2FROMMP(MPARAM mp) { return static_cast<USHORT>(LONGFROMMP(mp) >> 16); }
inline MRESULT MRFROMLONG(ULONG l) { return MPFROMLONG(l); }
inline MRESULT MRFROMSHORT(USHORT s) { return MPFROMLONG(s); }
inline ULONG LONGFROMMR(MRESULT mr) { return LONGFROMMP(mr); }
inline USHORT SHORT1FROMMR(MRESULT mr) { return SHORT1FROMMP(mr); }

using PFNWP = MRESULT (*)(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Points and rectangles are in pixels with the origin at the lower left;
// a rectangle's right and top edges are exclusive.
struct POINTL {
  LONG x;
  LONG y;
};
struct RECTL {
  LONG xLeft;
  LONG yBottom;
  LONG xRight;
  LONG yTop;
};

struct QMSG {
  HWND hwnd;
  ULONG msg;
  MPARAM mp1;
  MPARAM mp2;
  ULONG time;
  POINTL ptl;
};
