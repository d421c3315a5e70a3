// libFuzzer target: scans arbitrary bytes as a word file and checks the
// table against a plain model of the record rules, then decodes and
// re-encodes every field.
#include "textcodec.h"
#include "wordtable.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

#define CHECK(cond)                                                                 \
  do {                                                                              \
    if (!(cond)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                                 \
    }                                                                               \
  } while (0)

struct ModelEntry {
  std::string prompt, word, answer;
};

struct Model {
  std::vector<ModelEntry> entries;
  std::int32_t count = 0;
};

// The record rules with unbounded fields and no table limit, written for
// plainness rather than speed.
Model ScanModel(const char* bytes, std::size_t n) {
  n = std::min<std::size_t>(n, READ_LIMIT);
  const auto at = [&](std::size_t i) { return i < n ? bytes[i] : '\0'; };
  const auto piece = [&](std::size_t s, std::size_t p) {
    const std::string t(bytes + s, p - s);
    return t.substr(0, t.find('\0'));
  };
  Model m;
  std::size_t p = 0, s = 0;
  while (p + 1 < n) {
    if (m.entries.size() <= static_cast<std::size_t>(m.count)) m.entries.resize(m.count + 1);
    ModelEntry& e = m.entries[m.count];
    ++p;
    if (at(p) == '|') {
      e.prompt += piece(s, p);
      s = ++p;
    }
    if (at(p) == '#') {
      e.word += piece(s, p);
      s = ++p;
    }
    if (at(p) == '\r') {
      e.answer += piece(s, p);
      p += 2;
      s = p;
      ++m.count;
    }
  }
  return m;
}

// A stored field is the model's text when that fits, else its start: cut
// at the width in a code page 850 file, and at most three bytes before it in
// a UTF-8 file, to keep a character whole.
template <std::size_t Width>
void CheckField(const char (&field)[Width], const std::string& model, TextEncoding enc) {
  CHECK(std::memchr(field, '\0', Width) != nullptr);
  const std::string text(field);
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

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Every field must show as valid UTF-8 and, where the file's encoding can
// hold what it shows, turn back into its own bytes when typed.
void CheckCodec(const char* field, TextEncoding enc) {
  const std::string bytes(field);
  const std::string shown = DecodeText(field, enc);
  CHECK(IsValidUtf8(shown.data(), shown.size()));
  if (enc == TextEncoding::Utf8) {
    // Only the byte skipped after a CR can leave bytes of no character,
    // the rest of the one it started, at the start of a field.
    std::size_t stray = 0;
    while (stray < bytes.size() && IsContinuation(bytes[stray])) ++stray;
    CHECK(stray <= 3);
    CHECK(IsValidUtf8(bytes.data() + stray, bytes.size() - stray));
    if (stray > 0) return;
    CHECK(shown == bytes);
  }
  const auto typed = EncodeText(shown, enc);
  CHECK(typed && *typed == bytes);
  const std::string cut = CutUtf8(shown, 29);
  CHECK(cut.size() <= 29 && IsValidUtf8(cut.data(), cut.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static WordTable table;
  const char* bytes = reinterpret_cast<const char*>(data);
  std::memset(&table, 0x55, sizeof table);
  EmptyWordTable(table);
  const TextEncoding enc = ScanWordFile(table, bytes, size);

  CHECK(table.count >= 0 && table.count <= WORD_TABLE_SIZE);
  const Model model = ScanModel(bytes, size);
  CHECK(table.count == std::min(model.count, WORD_TABLE_SIZE));

  CHECK(enc == DetectEncoding(bytes, std::min<std::size_t>(size, READ_LIMIT)));
  const ModelEntry none;
  for (std::size_t i = 0; i < WORD_TABLE_SIZE; ++i) {
    const WordEntry& e = table.entries[i];
    const ModelEntry& m = i < model.entries.size() ? model.entries[i] : none;
    CheckField(e.prompt, m.prompt, enc);
    CheckField(e.word, m.word, enc);
    CheckField(e.answer, m.answer, enc);
    if (i <= static_cast<std::size_t>(table.count)) {
      for (const char* field : {e.prompt, e.word, e.answer}) CheckCodec(field, enc);
    }
  }

  // Whatever the bytes, the codec neither crashes nor yields invalid UTF-8.
  const std::string raw(bytes, size);
  const std::string shown = DecodeText(raw.c_str(), TextEncoding::Utf8);
  CHECK(IsValidUtf8(shown.data(), shown.size()));
  EncodeText(raw, TextEncoding::Cp850);
  Utf8CutLength(bytes, size, size / 2);
  return 0;
}
