// SPDX-License-Identifier: GPL-3.0-or-later
// Source files: which reader a file needs, reading it whole, and reading
// it as entries.
#pragma once

#include "sourcelist.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class SourceFormat { WordFile, Csv, Tab, Kvtml };

// How many bytes of a .txt tell what it holds: the same for the game, which
// reads no more to decide, and for the companion, which has read it whole.
constexpr std::size_t FORMAT_HEAD_SIZE = 4096;

// By the name's extension, in any case: .dta, .csv, .tsv, .kvtml. A .txt
// is tab-separated text (a flash-card export among them) when its first
// lines say so, by settings lines, or by tabs in more lines than hold a
// record "prompt|word#answer", and a word file otherwise. Other names are
// claimed by no reader. `head` is the file's start, or all of it: only its
// first FORMAT_HEAD_SIZE bytes count.
std::optional<SourceFormat> SourceFormatOf(const std::string& name, std::string_view head);

// The reader through which the game loads a file; none for a .dta and for
// a name no reader claims, which the game reads with the word file scan.
// The game and `zebrolin-liste test` both decide by this.
std::optional<SourceFormat> GameReaderOf(const std::string& name, std::string_view head);

// The bytes of a file in the format as entries. A reader given a `limit`
// may stop keeping entries once it holds that many that the game's table
// takes, and count the rest in `beyond`. `headerRow` concerns the first row
// of CSV and tab-separated text.
SourceList ReadSource(SourceFormat format, std::string_view bytes, const LanguageChoice& languages,
                      std::size_t limit = ALL_ENTRIES, HeaderRow headerRow = HeaderRow::Guess);

// Sources larger than this are refused rather than read whole.
constexpr std::size_t SOURCE_SIZE_LIMIT = 64 * 1024 * 1024;

struct FileRead {
  std::string bytes;
  std::string error;  // why the file could not be read, in German; empty when it was
};

// Reads a regular file whole; one larger than `limit` is refused before
// anything is read. Directories, devices and FIFOs are refused unread.
FileRead ReadWholeFile(const std::string& path, std::size_t limit = SOURCE_SIZE_LIMIT);
// The same for a file open for reading, from its start wherever its offset
// stands.
FileRead ReadOpenFile(int fd, std::size_t limit = SOURCE_SIZE_LIMIT);
