// SPDX-License-Identifier: GPL-3.0-or-later
// The 32-pixel icon, drawn pixel by pixel after the vector design: at this
// size a hand-placed outline and 45-degree streaks stay crisper than any
// scaled-down rendering.
#include "classic.h"

namespace {

constexpr int SIZE = 32;

struct Ink {
  char key;
  QRgb rgb;
};

// Thirteen of the sixteen colours an icon of this kind may have.
const Ink INKS[] = {
    {'.', qRgba(0, 0, 0, 0)},       // clear
    {'K', qRgb(0x14, 0x18, 0x20)},  // outline
    {'P', qRgb(0x2a, 0x2f, 0x3a)},  // patch
    {'D', qRgb(0x4f, 0x56, 0x63)},  // patch edge
    {'M', qRgb(0x6f, 0x77, 0x84)},  // deep shade
    {'G', qRgb(0x95, 0x9d, 0xa9)},  // shade
    {'L', qRgb(0xc3, 0xc9, 0xd1)},  // seam, half shade
    {'W', qRgb(0xe6, 0xea, 0xee)},  // leather
    {'H', qRgb(0xff, 0xff, 0xff)},  // gleam
    {'1', qRgb(0x23, 0x50, 0xa3)},  // streak, shadow side
    {'2', qRgb(0x3f, 0x86, 0xe8)}, {'3', qRgb(0x8c, 0xc2, 0xfb)},
    {'4', qRgb(0xd2, 0xe9, 0xff)},  // streak, lit side
};

const char* const PIXELS[SIZE] = {
    "................................", "................................",
    "................................", "................................",
    "................................", ".................KKKKKK.........",
    "...............KKHWDPPPKK.......", ".............KKWHHHDPPPDWKK.....",
    "............KWHHHHHHDPDWWWLK....", "............KWHHHHHHLWWWLWLK....",
    "...........KWHHHHHWLWWWWWLDLK...", "...........KWHHWMMLWWWWWWDPPK...",
    "..........KWLLWDPPDWWWWWDPPPPK..", "..........KWWWDPPPPDLLLDPPPPPK..",
    "..........KWWWPPPPPPWWWWDPPPPK..", "..........KWWWDPPPPDWWWLDPPPPK..",
    "..........KWWWWPPPPWWWLLLDPPPK..", ".......432KLWWLWWWWLWWWLLGDPPK..",
    "......4321.KLLWWWWWWLWWLLGGDK...", "......321..KGLWWWWWWLLWLLGGGK...",
    ".....321....KGLLWWLDPDLLGGMK....", "....221.....KMGLLLDPPPDGGMMK....",
    "....2.....432KKGGGPPPPPGMKK.....", "...2.....4321..KKMPPPPMKK.......",
    "........4321.....KKKKKK.........", ".......4321....4321.............",
    ".......321....4321..............", "......221....4321...............",
    ".....221.....221................", ".....2......221.................",
    "....2.......2...................", "................................",
};

}  // namespace

QImage ClassicIcon() {
  QImage image(SIZE, SIZE, QImage::Format_Indexed8);
  QVector<QRgb> table;
  for (const Ink& ink : INKS) table << ink.rgb;
  image.setColorTable(table);
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE; ++x) {
      int index = 0;
      while (INKS[index].key != PIXELS[y][x]) ++index;
      image.setPixel(x, y, index);
    }
  return image;
}
