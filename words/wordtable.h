// SPDX-License-Identifier: GPL-3.0-or-later
// The word table the game asks from, and the scan that fills it from the
// bytes of a word file.
#pragma once

#include "textcodec.h"

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int WORD_TABLE_SIZE = 1000;
constexpr int READ_LIMIT = 4096;

struct WordEntry {
  char prompt[40];
  char word[50];
  char answer[30];
};
struct WordTable {
  WordEntry entries[WORD_TABLE_SIZE];
  std::int32_t count;
};

// The program's one table; all entries empty and count 0 at start.
extern WordTable wordTable;
// How the texts of the table were written in their file: UTF-8 or code
// page 850, as the scan found; UTF-8 at start.
extern TextEncoding wordTableEncoding;

// Makes all three fields of every entry empty; count is left alone.
void EmptyWordTable(WordTable& table);

// Where the scan found the records of a file, for tools that name lines.
struct ScanPlaces {
  struct Record {
    std::size_t start = 0;  // the record's first byte, which the scan never tests
    std::size_t cr = 0;     // the CR that closes it
  };
  std::vector<Record> records;
  // Where reading stopped: the start of the record left open, or where the
  // byte after the last CR would be when the table was full.
  std::size_t rest = 0;
};

// Splits the first n bytes (at most READ_LIMIT) of a word file into entries,
// appending to the fields of an emptied table, and sets count from 0.
// Records are "prompt|word#answer" CR LF; a record counts once its CR is met.
// A text longer than its field is cut, in a file of valid UTF-8 never inside
// a character. Scanning stops when the table is full. Returns the encoding
// the bytes were found in, which the cuts followed. `places`, when given,
// receives where each record lies.
TextEncoding ScanWordFile(WordTable& table, const char* bytes, std::size_t n, ScanPlaces* places = nullptr);
