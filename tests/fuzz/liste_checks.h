// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the two word-list fuzz targets share: what a source reader gives
// is clean UTF-8 in order, and any entries it gives are written as word
// files within the game's limits that read back as meant.
#pragma once

#include "check.h"
#include "entryplan.h"
#include "utf8.h"
#include "wordfiles.h"
#include "wordtable.h"

#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

// Keeps the code pages' iconv modules loaded for the whole run: glibc
// unloads a module soon after no conversion uses it, and loading it again
// for every field cost more than the readers under test. Call it from
// LLVMFuzzerInitialize.
inline void KeepCodePagesLoaded() {
  // A plain array, which no destructor empties before the leak check.
  static iconv_t open[8];
  std::size_t k = 0;
  for (const char* page : {"CP850", "WINDOWS-1252", "UTF-16LE", "UTF-16BE"}) {
    open[k++] = iconv_open("UTF-8", page);
    open[k++] = iconv_open(page, "UTF-8");
  }
}

inline bool IsValid(const std::string& s) { return IsValidUtf8(s.data(), s.size()); }

// `lines` bounds the line numbers: at most one past the last line.
inline void CheckSourceList(const SourceList& list, int lines) {
  if (list.failure) {
    CHECK(list.failure->line >= 0 && list.failure->line <= lines + 1);
    CHECK(!list.failure->text.empty());
    return;
  }
  int previous = 0;
  for (const SourceEntry& e : list.entries) {
    CHECK(e.line >= previous && e.line >= 1 && e.line <= lines + 1);
    previous = e.line;
    for (const std::string* text : {&e.prompt, &e.word, &e.answer}) CHECK(IsValid(*text));
  }
  for (const Note& n : list.losses) CHECK(n.line >= 0 && n.line <= lines + 1 && IsValid(n.text));
}

// Plans the import in the encoding, packs it and reads every part back.
inline void CheckWritten(const SourceList& list, TextEncoding encoding) {
  if (list.failure) return;
  ImportPlan plan = PlanImport({{"q", list}}, {"", encoding});
  if (encoding == TextEncoding::Cp850) {
    SkipEntriesReadAsUtf8(plan);
    plan.failures = EmptySourceFailures({{"q", list}}, plan.entries);
  }
  CHECK(plan.failures.empty() == !plan.entries.empty());
  for (const PlannedEntry& e : plan.entries) {
    for (const auto& [f, field] : {std::pair{&e.prompt, Field::Prompt}, std::pair{&e.word, Field::Word},
                                   std::pair{&e.answer, Field::Answer}}) {
      CHECK(!f->refusal);
      CHECK(!f->bytes.empty() && f->bytes.size() <= FieldLimit(field));
      CHECK(f->bytes.find_first_of(std::string("|#\r\n\0", 5)) == std::string::npos);
    }
  }
  // One table for every run: making and emptying a fresh one for each
  // part cost more than the rest of the check.
  static ReadBack readBack;
  std::size_t next = 0;
  for (const WordFilePart& part : PackWordFiles(plan.entries)) {
    CHECK(part.first == next && part.count > 0);
    CHECK(part.bytes.size() <= static_cast<std::size_t>(READ_LIMIT));
    const auto difference = readBack.Check(part.bytes, plan.entries, part.first, part.count);
    if (difference) std::fprintf(stderr, "%s\n", difference->c_str());
    CHECK(!difference);
    next += part.count;
  }
  CHECK(next == plan.entries.size());
}

// A list read up to `limit` entries keeps the first ones the whole read's
// plan takes and counts the others, so the game and `test` agree.
inline void CheckLimit(const SourceList& whole, const SourceList& limited, std::size_t limit) {
  CHECK(!whole.failure == !limited.failure);
  if (whole.failure) return;
  const ImportPlan all = PlanImport({{"q", whole}}, {});
  const ImportPlan part = PlanImport({{"q", limited}}, {}, limit);
  const std::size_t kept = std::min(all.entries.size(), limit);
  CHECK(part.entries.size() == kept);
  for (std::size_t k = 0; k < kept; ++k) CHECK(part.entries[k].line == all.entries[k].line);
  CHECK(part.skipped + part.unplanned == all.skipped + all.entries.size() - kept);
}

// Lines as editors count them, plus one for a text not ending in a line end.
inline int LineCount(const std::string& text) {
  int lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++lines;
  }
  return lines;
}
