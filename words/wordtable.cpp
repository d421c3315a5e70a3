// SPDX-License-Identifier: GPL-3.0-or-later
// The word table and the scan that splits a word file into its entries.
#include "wordtable.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

static_assert(sizeof(WordEntry) == 120, "an entry is its three texts and nothing else");

WordTable wordTable;
TextEncoding wordTableEncoding = TextEncoding::Utf8;

namespace {

// What the scan knows of one field of the entry being filled: how long its
// text is (found once, then counted on) and whether a piece was cut.
struct FieldState {
  std::size_t used = 0;
  bool known = false;
  bool cut = false;
};

struct EntryState {
  FieldState prompt, word, answer;
};

// Appends text[0..n) to a field, stopping at a NUL in the text; the field
// always keeps its NUL within its width. A piece that does not fit is cut,
// in a UTF-8 file never inside a character, and the field then takes
// nothing more: what it holds stays the start of what the file gave it.
// `mayHoldNul` is false when the file has no NUL byte at all.
template <std::size_t Width>
void Append(char (&field)[Width], FieldState& state, const char* text, std::size_t n, bool utf8,
            bool mayHoldNul) {
  if (state.cut) return;
  if (mayHoldNul) {
    if (const void* nul = std::memchr(text, '\0', n)) n = std::size_t(static_cast<const char*>(nul) - text);
  }
  if (!state.known) {
    state.used = strnlen(field, Width - 1);
    state.known = true;
  }
  const std::size_t room = Width - 1 - state.used;
  std::size_t keep = n;
  if (n > room) keep = utf8 ? Utf8CutLength(text, n, room) : room;
  state.cut = keep < n;
  std::memcpy(field + state.used, text, keep);
  state.used += keep;
  field[state.used] = '\0';
}

// The bytes that close a field, as a table: one lookup a byte.
struct DelimiterTable {
  bool is[256] = {};
  constexpr DelimiterTable() {
    is[static_cast<unsigned char>('|')] = true;
    is[static_cast<unsigned char>('#')] = true;
    is[static_cast<unsigned char>('\r')] = true;
  }
};
constexpr DelimiterTable DELIMITERS;

// The first position from `from` on whose byte is a delimiter, or n.
// Sixteen bytes are compared at once where the processor can (all x86-64
// processors can), since the scan spends most of its time here.
std::size_t NextDelimiter(const char* bytes, std::size_t from, std::size_t n) {
#if defined(__SSE2__)
  const __m128i bar = _mm_set1_epi8('|');
  const __m128i hash = _mm_set1_epi8('#');
  const __m128i cr = _mm_set1_epi8('\r');
  for (; from + 16 <= n; from += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + from));
    const __m128i hits =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, bar), _mm_cmpeq_epi8(x, hash)), _mm_cmpeq_epi8(x, cr));
    if (const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits)))
      return from + static_cast<std::size_t>(__builtin_ctz(mask));
  }
#endif
  while (from < n && !DELIMITERS.is[static_cast<unsigned char>(bytes[from])]) ++from;
  return from;
}

}  // namespace

void EmptyWordTable(WordTable& table) {
  for (WordEntry& entry : table.entries) entry = WordEntry{};
}

TextEncoding ScanWordFile(WordTable& table, const char* bytes, std::size_t n, ScanPlaces* places) {
  n = std::min<std::size_t>(n, READ_LIMIT);
  // Past the bytes read there is only NUL, which matches no delimiter.
  const auto at = [&](std::size_t i) { return i < n ? bytes[i] : '\0'; };
  std::size_t p = 0;
  std::size_t s = 0;
  std::size_t recordStart = 0;
  EntryState entryState;
  // Cuts follow the encoding the file will be shown in.
  const TextEncoding encoding = DetectEncoding(bytes, n);
  const bool utf8 = encoding == TextEncoding::Utf8;
  const bool mayHoldNul = std::memchr(bytes, '\0', n) != nullptr;
  table.count = 0;
  if (places) places->records.clear();
  // A record past the last entry would have nowhere to go: stop there.
  while (p + 1 < n && table.count < WORD_TABLE_SIZE) {
    WordEntry& entry = table.entries[table.count];
    // Bytes that match no delimiter change nothing but the cursor.
    p = NextDelimiter(bytes, p + 1, n);
    if (p >= n) break;
    if (at(p) == '|') {
      Append(entry.prompt, entryState.prompt, bytes + s, p - s, utf8, mayHoldNul);
      s = ++p;
    }
    if (at(p) == '#') {
      Append(entry.word, entryState.word, bytes + s, p - s, utf8, mayHoldNul);
      s = ++p;
    }
    if (at(p) == '\r') {
      Append(entry.answer, entryState.answer, bytes + s, p - s, utf8, mayHoldNul);
      if (places) places->records.push_back({recordStart, p});
      p += 2;  // the byte after the CR is skipped whatever it is
      s = recordStart = p;
      ++table.count;
      entryState = EntryState{};
    }
  }
  if (places) places->rest = recordStart;
  return encoding;
}
