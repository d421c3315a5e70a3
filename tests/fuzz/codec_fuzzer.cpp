// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: shows arbitrary bytes as a field of either file encoding,
// types the shown text back and cuts it, checking each step against what
// the codec promises.
#include "check.h"
#include "textcodec.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool IsValid(const std::string& s) { return IsValidUtf8(s.data(), s.size()); }

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Length of the character that starts with `lead` in valid UTF-8.
std::size_t LengthOf(char lead) {
  const auto b = static_cast<unsigned char>(lead);
  return b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
}

// Every byte is a character in code page 850, and a different one: the
// field shows as UTF-8 and is typed back into the same bytes.
void CheckCp850(const std::string& field) {
  const std::string shown = DecodeText(field.c_str(), TextEncoding::Cp850);
  CHECK(IsValid(shown));
  const auto typed = EncodeText(shown, TextEncoding::Cp850);
  CHECK(typed && *typed == field);
}

// A UTF-8 file's field keeps its whole characters and shows each byte of
// no character as code page 850; the scan leaves at most three such bytes,
// at the start, and their text goes back to UTF-8 unchanged.
void CheckUtf8(const std::string& field) {
  const std::string shown = DecodeText(field.c_str(), TextEncoding::Utf8);
  CHECK(IsValid(shown));
  const auto typed = EncodeText(shown, TextEncoding::Utf8);
  CHECK(typed && *typed == shown);
  std::size_t stray = 0;
  while (stray < field.size() && IsContinuation(field[stray])) ++stray;
  if (!IsValidUtf8(field.data() + stray, field.size() - stray)) return;
  const std::string head = field.substr(0, stray);
  CHECK(shown == DecodeText(head.c_str(), TextEncoding::Cp850) + field.substr(stray));
}

// The cut keeps a start of the text that is whole characters, and only
// leaves out a character that would not fit.
void CheckCut(const std::string& text, std::size_t maxBytes) {
  const std::string cut = CutUtf8(text, maxBytes);
  CHECK(cut.size() <= maxBytes && text.compare(0, cut.size(), cut) == 0 && IsValid(cut));
  if (cut.size() < text.size()) CHECK(cut.size() + LengthOf(text[cut.size()]) > maxBytes);
}

}  // namespace

// The first byte is a cut length; the rest is the text, which as a field
// ends at its first NUL.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t maxBytes = data[0];
  const std::string raw(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string field = raw.substr(0, raw.find('\0'));

  CheckCp850(field);
  CheckUtf8(field);
  CheckCut(DecodeText(field.c_str(), TextEncoding::Utf8), maxBytes);

  // Typed text is any UTF-8 the keyboard gives: what code page 850 can
  // hold goes there and back unchanged, and bytes that are no UTF-8 are
  // refused rather than guessed at.
  if (const auto typed = EncodeText(field, TextEncoding::Cp850)) {
    CHECK(IsValid(field));
    CHECK(DecodeText(typed->c_str(), TextEncoding::Cp850) == field);
  }

  // Any bytes, NUL and broken characters included: the cut stays within
  // the bytes and at most three before the limit, and keeps valid text
  // valid; the encoding found is UTF-8 whenever the bytes are.
  const std::size_t keep = Utf8CutLength(raw.data(), raw.size(), maxBytes);
  if (raw.size() <= maxBytes) {
    CHECK(keep == raw.size());
  } else {
    CHECK(keep <= maxBytes && keep + 3 >= maxBytes);
    if (IsValid(raw)) CHECK(IsValidUtf8(raw.data(), keep));
  }
  if (IsValid(raw)) CHECK(DetectEncoding(raw.data(), raw.size()) == TextEncoding::Utf8);
  return 0;
}
