// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: scans arbitrary bytes as a word file and checks the
// table against a plain model of the record rules. Built with ASan.
#include "check.h"
#include "textcodec.h"
#include "wordtable.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What an emptied field holds after its NUL: not zero, so that a scan which
// relied on zeros past the end of a text, or forgot a NUL, shows.
constexpr unsigned char LEFTOVER = 0x55;

struct ModelEntry {
  std::string prompt, word, answer;
};

// Kept from run to run so that its strings keep their room: allocating
// them afresh cost more than the scan under test.
struct Model {
  std::vector<ModelEntry> entries;
  std::size_t begun = 0;  // entries of this run; those past it are stale
  std::int32_t count = 0;

  ModelEntry& At(std::size_t i) {
    if (entries.size() <= i) entries.resize(i + 1);
    if (i >= begun) {
      begun = i + 1;
      entries[i].prompt.clear();
      entries[i].word.clear();
      entries[i].answer.clear();
    }
    return entries[i];
  }
};

// The record rules with unbounded fields and no table limit, written for
// plainness rather than speed.
void ScanModel(const char* bytes, std::size_t n, Model& m) {
  n = std::min<std::size_t>(n, READ_LIMIT);
  const auto at = [&](std::size_t i) { return i < n ? bytes[i] : '\0'; };
  const auto piece = [&](std::size_t s, std::size_t p) {
    const std::string_view t(bytes + s, p - s);
    return t.substr(0, t.find('\0'));
  };
  m.begun = 0;
  m.count = 0;
  std::size_t p = 0, s = 0;
  while (p + 1 < n) {
    ++p;
    if (at(p) == '|') {
      m.At(m.count).prompt += piece(s, p);
      s = ++p;
    }
    if (at(p) == '#') {
      m.At(m.count).word += piece(s, p);
      s = ++p;
    }
    if (at(p) == '\r') {
      m.At(m.count).answer += piece(s, p);
      p += 2;
      s = p;
      ++m.count;
    }
  }
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A stored field is the model's text when that fits, else its start: cut
// at the width in a code page 850 file, and at most three bytes before it in
// a UTF-8 file, to keep a character whole. In a UTF-8 file only the byte
// skipped after a CR can leave bytes of no character (the rest of the one
// it started) at the start of a field; everything after them is whole.
template <std::size_t Width>
void CheckField(const char (&field)[Width], const std::string& model, TextEncoding enc) {
  const std::string_view text(field, strnlen(field, Width));
  CHECK(text.size() < Width);
  if (enc == TextEncoding::Utf8) {
    std::size_t stray = 0;
    while (stray < text.size() && IsContinuation(text[stray])) ++stray;
    CHECK(stray <= 3);
    CHECK(IsValidUtf8(text.data() + stray, text.size() - stray));
  }
  if (model.size() < Width) {
    CHECK(text == model);
    return;
  }
  CHECK(model.compare(0, text.size(), text) == 0);
  if (enc == TextEncoding::Cp850)
    CHECK(text.size() == Width - 1);
  else
    CHECK(text.size() + 4 >= Width);
}

void EmptyEntry(WordEntry& e) {
  std::memset(&e, LEFTOVER, sizeof e);
  e.prompt[0] = e.word[0] = e.answer[0] = '\0';
}

// Aligned so that poisoning the unused entries leaves `count` alone.
alignas(64) WordTable table;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (WordEntry& e : table.entries) EmptyEntry(e);
  return 0;
}

// Only the entries the input's records reach are emptied and checked; the
// rest are poisoned for the scan, so ASan reports any touch of them. That
// keeps each run near the cost of the scan itself rather than of sweeping
// the whole 120 KB table.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  static Model model;
  ScanModel(bytes, size, model);
  // The scan fills one entry a record and may begin the next.
  const std::size_t reach = std::min<std::size_t>(model.count + 1, WORD_TABLE_SIZE);
  const std::size_t untouched = (WORD_TABLE_SIZE - reach) * sizeof(WordEntry);

  table.count = -1;
  __asan_poison_memory_region(&table.entries[reach], untouched);
  const TextEncoding enc = ScanWordFile(table, bytes, size);
  __asan_unpoison_memory_region(&table.entries[reach], untouched);

  CHECK(table.count >= 0 && table.count <= WORD_TABLE_SIZE);
  CHECK(table.count == std::min(model.count, WORD_TABLE_SIZE));
  CHECK(enc == DetectEncoding(bytes, std::min<std::size_t>(size, READ_LIMIT)));
  const ModelEntry none;
  for (std::size_t i = 0; i < reach; ++i) {
    WordEntry& e = table.entries[i];
    const ModelEntry& m = i < model.begun ? model.entries[i] : none;
    CheckField(e.prompt, m.prompt, enc);
    CheckField(e.word, m.word, enc);
    CheckField(e.answer, m.answer, enc);
    EmptyEntry(e);
  }
  return 0;
}
