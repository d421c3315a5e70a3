// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding and encoding of word file texts in UTF-8 and code page 850.
#include "textcodec.h"
#include "wordtable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace std::string_literals;

namespace {

struct GermanText {
  const char* utf8;
  const char* cp850;
};

// Hex escapes are split where a letter would be read as a hex digit.
const GermanText GERMAN[] = {
    {"Tür", "T\x81r"},
    {"Größe",
     "Gr\x94\xE1"
     "e"},
    {"Straße",
     "Stra\xE1"
     "e"},
    {"Äpfel, Öl, Übung",
     "\x8E"
     "pfel, \x99l, \x9A"
     "bung"},
    {"ä ö ü", "\x84 \x94 \x81"},
};

TEST(TextCodecTest, BothEncodingsDecodeToTheSameGermanText) {
  // Catches a wrong code page table, a CP850 file mistaken for UTF-8, or
  // UTF-8 text being decoded a second time.
  for (const GermanText& t : GERMAN) {
    SCOPED_TRACE(t.utf8);
    const std::string utf8 = t.utf8, cp850 = t.cp850;
    EXPECT_EQ(DetectEncoding(utf8.data(), utf8.size()), TextEncoding::Utf8);
    EXPECT_EQ(DetectEncoding(cp850.data(), cp850.size()), TextEncoding::Cp850);
    EXPECT_EQ(DecodeText(t.utf8, TextEncoding::Utf8), utf8);
    EXPECT_EQ(DecodeText(t.cp850, TextEncoding::Cp850), utf8);
  }
}

TEST(TextCodecTest, ScannedFilesInBothEncodingsShowTheSameEntry) {
  // Catches a decoding chain from file bytes to shown text that breaks for
  // one of the two encodings a word file can have.
  const std::string files[] = {
      "Wie schreibt man|Gr\xC3\xB6\xC3\x9F"
      "e#Stra\xC3\x9F"
      "e\r\n",
      "Wie schreibt man|Gr\x94\xE1"
      "e#Stra\xE1"
      "e\r\n",
  };
  for (const std::string& file : files) {
    auto table = std::make_unique<WordTable>();
    EmptyWordTable(*table);
    const TextEncoding enc = ScanWordFile(*table, file.data(), file.size());
    ASSERT_EQ(table->count, 1);
    EXPECT_EQ(DecodeText(table->entries[0].prompt, enc), "Wie schreibt man");
    EXPECT_EQ(DecodeText(table->entries[0].word, enc), "Größe");
    EXPECT_EQ(DecodeText(table->entries[0].answer, enc), "Straße");
  }
}

TEST(TextCodecTest, TypedGermanTextEncodesToTheFileBytes) {
  // Catches typed umlauts that would never equal the answer of a file
  // because they are encoded wrongly, or UTF-8 input altered for a UTF-8 file.
  for (const GermanText& t : GERMAN) {
    SCOPED_TRACE(t.utf8);
    EXPECT_EQ(EncodeText(t.utf8, TextEncoding::Cp850), std::string(t.cp850));
    EXPECT_EQ(EncodeText(t.utf8, TextEncoding::Utf8), std::string(t.utf8));
  }
}

TEST(TextCodecTest, EveryCp850ByteRoundTrips) {
  // Catches a byte whose decoding is lost, invalid or shared with another
  // byte, which would make a right answer impossible to type.
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string shown = DecodeText(byte.c_str(), TextEncoding::Cp850);
    ASSERT_TRUE(IsValidUtf8(shown.data(), shown.size())) << "byte " << b;
    ASSERT_EQ(EncodeText(shown, TextEncoding::Cp850), byte) << "byte " << b;
  }
}

TEST(TextCodecTest, CharactersCp850LacksMatchNoAnswer) {
  // Catches an unencodable character dropped or replaced by a byte that a
  // field could hold, so that "Tür€" could pass as "Tür"; iconv drops the
  // invisible tag characters (U+E0001 here) without a word.
  for (const char* typed : {"€", "Tür€", "Łódź", "😀", "T\xF3\xA0\x80\x81ür"}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(EncodeText(typed, TextEncoding::Cp850), std::nullopt);
    EXPECT_EQ(EncodeText(typed, TextEncoding::Utf8), std::string(typed));
  }
}

TEST(TextCodecTest, BytesThatAreNoUtf8AreShownAsCp850) {
  // Catches invalid UTF-8 handed on to the window for a file taken as
  // UTF-8, or the good characters around a stray byte being garbled too.
  EXPECT_EQ(DecodeText("T\x81r", TextEncoding::Utf8), "Tür");
  EXPECT_EQ(DecodeText("\x9C"
                       "bung, Tür",
                       TextEncoding::Utf8),
            "£bung, Tür");
}

struct Utf8Case {
  std::string bytes;
  bool valid;
};

TEST(TextCodecTest, TellsValidUtf8) {
  // Catches a check that lets overlong forms, surrogates, stray or missing
  // continuation bytes through, which then reach the window as UTF-8.
  const Utf8Case cases[] = {
      {"", true},
      {"plain ASCII", true},
      {"nul\0inside"s, true},
      {"Tür € 😀", true},
      {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
      {"\xC0\x80", false},          // overlong NUL
      {"\xE0\x80\xAF", false},      // overlong '/'
      {"\xED\xA0\x80", false},      // surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\x80", false},              // stray continuation
      {"T\xC3r", false},            // missing continuation
      {"T\xC3", false},             // cut short
      {"\xF5\x80\x80\x80", false},
      {"\xFF", false},
      {"T\x81r", false},  // CP850 ü
  };
  for (const Utf8Case& c : cases)
    EXPECT_EQ(IsValidUtf8(c.bytes.data(), c.bytes.size()), c.valid) << testing::PrintToString(c.bytes);
}

TEST(TextCodecTest, FileCutInsideItsLastCharacterIsStillUtf8) {
  // Catches a long UTF-8 file read up to the middle of a character being
  // shown as code page 850.
  std::string file;
  while (file.size() < READ_LIMIT) file += "Frage|Tür#Straße\r\n";
  std::size_t n = READ_LIMIT;
  while ((static_cast<unsigned char>(file[n]) & 0xC0) != 0x80)
    --n;  // now byte n is inside a character, so the first n bytes end cut short
  EXPECT_EQ(DetectEncoding(file.data(), n), TextEncoding::Utf8);
  EXPECT_EQ(DetectEncoding("T\xC3"
                           "r",
                           3),
            TextEncoding::Cp850);
}

TEST(TextCodecTest, CutNeverSplitsACharacter) {
  // Catches a cut that leaves half a character, cuts more than needed, or
  // lets the text grow past the limit.
  const std::string text = "aß€😀b";  // characters of 1, 2, 3, 4 and 1 bytes
  for (std::size_t max = 0; max <= text.size() + 1; ++max) {
    SCOPED_TRACE(max);
    const std::string cut = CutUtf8(text, max);
    EXPECT_LE(cut.size(), max);
    EXPECT_GE(cut.size() + 3, std::min(max, text.size()));
    EXPECT_EQ(text.compare(0, cut.size(), cut), 0);
    EXPECT_TRUE(IsValidUtf8(cut.data(), cut.size()));
  }
  EXPECT_EQ(CutUtf8("Straße", 5), "Stra");
  EXPECT_EQ(CutUtf8("Straße", 6), "Straß");
}

TEST(TextCodecTest, CutTreatsBytesOfNoCharacterAsSingleBytes) {
  // Catches a cut that backs off over bytes that belong to no UTF-8
  // character and so shortens the text below the limit for nothing.
  EXPECT_EQ(Utf8CutLength("\x81\x81\x81", 3, 2), 2u);
  EXPECT_EQ(CutUtf8("Gr\x94\xE1"
                    "e",
                    4),
            "Gr\x94\xE1");
}

}  // namespace
