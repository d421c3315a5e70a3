// SPDX-License-Identifier: GPL-3.0-or-later
// The `test` command's reading of a word file. Causes (a line end, a
// missing delimiter, a long field) are reported on their own line; their
// effects (lines joined into one entry, a line skipped or misread) on the
// first line they touch. A last check makes sure that no line the game
// reads otherwise than written goes without a finding.
#include "filecheck.h"

#include "editorlines.h"
#include "fieldtext.h"
#include "sourcetext.h"
#include "wordtable.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

struct Fields {
  std::string prompt, word, answer;
};

bool operator==(const Fields& a, const Fields& b) {
  return a.prompt == b.prompt && a.word == b.word && a.answer == b.answer;
}

std::string Number(std::size_t k) { return std::to_string(k); }

// The bytes a field keeps of a text, cut as the scan cuts: at NUL, and at
// the field's width, in UTF-8 never inside a character.
std::string AsScanned(std::string_view text, Field field, bool utf8) {
  text = text.substr(0, text.find('\0'));
  const std::size_t limit = FieldLimit(field);
  if (text.size() <= limit) return std::string(text);
  return std::string(text.substr(0, utf8 ? Utf8CutLength(text.data(), text.size(), limit) : limit));
}

class Checker {
 public:
  explicit Checker(std::string_view bytes) : bytes_(bytes) {}

  WordFileCheck Run();

 private:
  // A cause is said before the effects on the same line.
  void Add(std::size_t line, std::string text, std::size_t coverTo, bool effect);
  void Add(std::size_t line, std::string text) { Add(line, std::move(text), line, false); }
  std::size_t StopLine() const;
  void CheckEncoding();
  void CheckWindows1252();
  void CheckLine(std::size_t l);
  bool CheckFields(std::size_t l, std::string_view content);
  void CheckRecords();
  void CheckUnread();
  void CheckStop();
  std::string EntryText(std::size_t k) const;

  std::string_view bytes_;
  std::size_t n_ = 0;
  std::unique_ptr<WordTable> table_ = std::make_unique<WordTable>();
  TextEncoding encoding_ = TextEncoding::Utf8;
  ScanPlaces trace_;
  bool repairable_ = false;  // an import of the file would write it as the game reads it
  std::vector<EditorLine> lines_;
  std::size_t contentLines_ = 0;                 // lines up to the last that holds a byte
  std::size_t stopLine_ = 0;                     // the first line the game does not read to its end
  std::vector<int> wholeRecord_;                 // the record that is exactly this line, or -1
  std::vector<bool> asWritten_;                  // the line's entry is what the line says
  std::vector<bool> covered_;                    // a finding speaks of the line
  std::vector<std::pair<bool, Note>> findings_;  // (effect, finding)
};

void Checker::Add(std::size_t line, std::string text, std::size_t coverTo, bool effect) {
  for (std::size_t l = line; l <= coverTo && l < covered_.size(); ++l) covered_[l] = true;
  findings_.push_back({effect, {static_cast<int>(line + 1), std::move(text)}});
}

std::string Checker::EntryText(std::size_t k) const {
  const WordEntry& e = table_->entries[k];
  return "Aufgabe „" + ShownText(e.prompt, encoding_) + "“, Wort „" + ShownText(e.word, encoding_) +
         "“, Antwort „" + ShownText(e.answer, encoding_) + "“";
}

// Reading stops at the read limit, or after the last entry the table holds.
std::size_t Checker::StopLine() const {
  std::size_t stop = lines_.size();
  if (bytes_.size() > n_) {
    for (std::size_t l = 0; l < lines_.size(); ++l) {
      if (lines_[l].end >= n_) {
        stop = l;
        break;
      }
    }
  }
  if (trace_.records.size() == static_cast<std::size_t>(WORD_TABLE_SIZE) && trace_.rest < bytes_.size())
    stop = std::min(stop, LineAt(lines_, trace_.rest));
  return stop;
}

// The bytes that are no UTF-8. A file that is UTF-8 up to one stray byte
// is shown whole in code page 850, which turns every umlaut before it into
// two wrong characters; one written by a Windows editor shows its umlauts
// as other signs.
void Checker::CheckEncoding() {
  if (encoding_ != TextEncoding::Cp850) return;
  std::size_t good = 0, bad = n_;
  while (good + 1 < bad) {
    const std::size_t mid = (good + bad) / 2;
    (DetectEncoding(bytes_.data(), mid) == TextEncoding::Utf8 ? good : bad) = mid;
  }
  // The bytes from the lead of a character left unfinished to the byte
  // that breaks it off, or that one byte alone.
  // The bytes before `good` are UTF-8 up to a last character that may be
  // unfinished, which is at most three bytes long.
  std::size_t from = good;
  while (from > 0 && good - from < 3 && !IsValidUtf8(bytes_.data(), from)) --from;
  // Before `from` the bytes are whole UTF-8 characters.
  const bool utf8Before = std::any_of(bytes_.begin(), bytes_.begin() + from,
                                      [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (!utf8Before) {
    CheckWindows1252();
    return;
  }
  std::string hex;
  for (std::size_t i = from; i <= good; ++i) {
    char h[4];
    std::snprintf(h, sizeof h, "%s%02X", hex.empty() ? "" : " ", static_cast<unsigned char>(bytes_[i]));
    hex += h;
  }
  const std::string what = from == good ? "das Byte " + hex + " ist" : "die Bytes " + hex + " sind";
  Add(LineAt(lines_, from),
      what +
          " kein UTF-8 wie die Umlaute davor: das Spiel zeigt deshalb die ganze Datei in "
          "Codepage 850, jeden UTF-8-Umlaut als zwei falsche Zeichen");
}

// Code page 850 is the game's own; Windows-1252 is named with a word as
// the game shows it.
void Checker::CheckWindows1252() {
  const std::string_view read = bytes_.substr(0, n_);
  if (GuessEightBitEncoding(read) != EightBitEncoding::Windows1252) return;
  const auto high =
      std::find_if(read.begin(), read.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  const std::size_t at = static_cast<std::size_t>(high - read.begin());
  constexpr std::string_view ENDS = " \t\r\n|#";
  const std::size_t before = read.find_last_of(ENDS, at);
  const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
  const std::size_t end = std::min(read.find_first_of(ENDS, at), read.size());
  const std::string word(read.substr(start, end - start));
  Add(LineAt(lines_, at), "sieht nach Windows-1252 aus, das Spiel zeigt die Datei aber in Codepage 850: „" +
                              ToUtf8(word, "WINDOWS-1252") + "“ erscheint als „" +
                              ShownText(word.c_str(), TextEncoding::Cp850) + "“");
  repairable_ = true;
}

// Checks the fields of a line that has its delimiters in order; returns
// whether the line says prompt|word#answer plainly.
bool Checker::CheckFields(std::size_t l, std::string_view content) {
  const std::size_t bar = content.find('|');
  const std::size_t hash = content.find('#');
  if (bar == std::string_view::npos && hash == std::string_view::npos) {
    Add(l, "weder „|“ noch „#“: die Zeile ist kein Eintrag Aufgabe|Wort#Antwort");
    return false;
  }
  if (bar == std::string_view::npos) {
    Add(l, "kein „|“ zwischen Aufgabe und Wort");
    return false;
  }
  if (hash == std::string_view::npos) {
    Add(l, "kein „#“ zwischen Wort und Antwort");
    return false;
  }
  if (hash < bar) {
    Add(l, "„#“ steht vor „|“");
    return false;
  }
  bool plain = true;
  if (bar == 0) {
    Add(l,
        "leere Aufgabe: die Zeile beginnt mit „|“, und das erste Byte eines Eintrags prüft das Spiel nicht");
    plain = false;
  }
  if (content.find('|', bar + 1) != std::string_view::npos) {
    Add(l, "mehr als ein „|“");
    plain = false;
  }
  if (content.find('#', hash + 1) != std::string_view::npos) {
    Add(l, "mehr als ein „#“");
    plain = false;
  }
  const std::string_view texts[] = {content.substr(0, bar), content.substr(bar + 1, hash - bar - 1),
                                    content.substr(hash + 1)};
  const Field fields[] = {Field::Prompt, Field::Word, Field::Answer};
  for (int k = 0; k < 3; ++k) {
    if (texts[k].size() <= FieldLimit(fields[k]) || texts[k].find('\0') != std::string_view::npos) continue;
    const std::string kept = AsScanned(texts[k], fields[k], encoding_ == TextEncoding::Utf8);
    Add(l, std::string(FieldName(fields[k])) + " ist " + Number(texts[k].size()) +
               " Bytes lang, das Feld fasst " + Number(FieldLimit(fields[k])) + ": das Spiel zeigt „" +
               ShownText(kept.c_str(), encoding_) + "“");
    plain = false;
  }
  return plain;
}

void Checker::CheckLine(std::size_t l) {
  const EditorLine& line = lines_[l];
  std::string_view content = bytes_.substr(line.start, line.end - line.start);
  bool plain = true;
  if (l == 0 && content.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK) {
    Add(l,
        "die Datei beginnt mit einer Byte-Order-Markierung (EF BB BF): das Spiel macht sie zum Teil der "
        "ersten Aufgabe");
    content.remove_prefix(BYTE_ORDER_MARK.size());
    plain = false;
    repairable_ = true;
  }
  // An import writes every line end as CR LF and leaves out blank lines.
  if (line.ending != EditorLine::Ending::CrLf || line.Empty()) repairable_ = true;
  switch (line.ending) {
    case EditorLine::Ending::CrLf: break;
    case EditorLine::Ending::Lf:
      Add(l, "endet nur mit LF statt CR LF");
      plain = false;
      break;
    case EditorLine::Ending::Cr:
      Add(l, "endet nur mit CR statt CR LF: das Spiel überspringt das erste Byte der nächsten Zeile");
      plain = false;
      break;
    case EditorLine::Ending::None:
      Add(l, "die letzte Zeile hat kein Zeilenende (CR LF)");
      plain = false;
      break;
  }
  if (line.Empty()) {
    Add(l, "leere Zeile: das Spiel hängt sie an den nächsten Eintrag");
    return;
  }
  if (const std::size_t nul = content.find('\0'); nul != std::string_view::npos) {
    Add(l, "enthält ein NUL-Byte (Spalte " + Number(nul + 1) + "); das Spiel liest das Feld nur bis dorthin");
    plain = false;
  }
  if (!CheckFields(l, content)) plain = false;

  const int k = wholeRecord_[l];
  if (k < 0) return;
  const WordEntry& e = table_->entries[k];
  const Fields got{e.prompt, e.word, e.answer};
  const bool utf8 = encoding_ == TextEncoding::Utf8;
  // What the line says, cut as the scan cuts; the byte order mark and the
  // cut are reported above and are no further difference.
  const auto says = [&](std::string_view c) -> std::optional<Fields> {
    const std::size_t bar = c.find('|');
    const std::size_t hash = bar == std::string_view::npos ? bar : c.find('#', bar + 1);
    if (hash == std::string_view::npos) return std::nullopt;
    return Fields{AsScanned(c.substr(0, bar), Field::Prompt, utf8),
                  AsScanned(c.substr(bar + 1, hash - bar - 1), Field::Word, utf8),
                  AsScanned(c.substr(hash + 1), Field::Answer, utf8)};
  };
  const std::string_view raw = bytes_.substr(line.start, line.end - line.start);
  const auto meant = says(content);
  const auto meantWithMark = says(raw);
  const bool misread = !(meant && *meant == got) && !(meantWithMark && *meantWithMark == got);
  if (misread) Add(l, "das Spiel liest sie als " + EntryText(k), l, true);
  asWritten_[l] = plain && !misread && meant && *meant == got;
}

// Records that are not exactly one line: lines joined, or a line whose
// start the scan skipped.
void Checker::CheckRecords() {
  for (std::size_t k = 0; k < trace_.records.size(); ++k) {
    const ScanPlaces::Record& r = trace_.records[k];
    const std::size_t a = LineAt(lines_, r.start);
    const std::size_t b = LineAt(lines_, r.cr);
    const std::size_t skipped = r.start - lines_[a].start;
    if (a == b && skipped == 0) {
      wholeRecord_[a] = static_cast<int>(k);
      continue;
    }
    std::string text = "das Spiel ";
    if (skipped > 0)
      text += "überspringt „" +
              ShownText(std::string(bytes_.substr(lines_[a].start, skipped)).c_str(), encoding_) +
              "“ am Anfang der Zeile und ";
    text += a == b ? "liest sie als "
                   : "liest die Zeilen " + Number(a + 1) + " bis " + Number(b + 1) + " als einen Eintrag: ";
    Add(a, text + EntryText(k), b, true);
  }
}

// Lines after the last record that no CR closes.
void Checker::CheckUnread() {
  if (trace_.rest >= bytes_.size()) return;
  const std::size_t first = LineAt(lines_, trace_.rest);
  const std::size_t last = std::min(stopLine_, contentLines_);
  if (first >= last) return;
  if (first + 1 == last && lines_[first].ending == EditorLine::Ending::None) {
    Add(first, "das Spiel liest sie nicht: erst ein CR schließt einen Eintrag ab", first, true);
    return;
  }
  const std::string which =
      first + 1 == last ? "diese Zeile" : "die Zeilen " + Number(first + 1) + " bis " + Number(last);
  Add(first, "das Spiel liest " + which + " nicht: kein CR schließt sie als Eintrag ab", last - 1, true);
}

void Checker::CheckStop() {
  if (stopLine_ >= contentLines_) return;
  const bool full = trace_.records.size() == static_cast<std::size_t>(WORD_TABLE_SIZE) &&
                    trace_.rest < bytes_.size() && LineAt(lines_, trace_.rest) == stopLine_;
  std::string text = "das Spiel liest nur ";
  if (full)
    text += Number(WORD_TABLE_SIZE) + " Einträge: diese Zeile fehlt";
  else if (lines_[stopLine_].start < n_)
    text +=
        "die ersten " + Number(READ_LIMIT) + " Bytes der Datei: diese Zeile reicht darüber hinaus und fehlt";
  else
    text += "die ersten " + Number(READ_LIMIT) + " Bytes der Datei: diese Zeile fehlt";
  const std::size_t more = contentLines_ - stopLine_ - 1;
  if (more > 0) text += ", ebenso " + Number(more) + " weitere";
  Add(stopLine_, text, contentLines_ - 1, true);
}

WordFileCheck Checker::Run() {
  WordFileCheck result;
  n_ = std::min<std::size_t>(bytes_.size(), READ_LIMIT);
  EmptyWordTable(*table_);
  encoding_ = ScanWordFile(*table_, bytes_.data(), bytes_.size(), &trace_);
  result.encoding = encoding_;
  result.count = table_->count;
  lines_ = SplitEditorLines(bytes_);
  for (std::size_t l = 0; l < lines_.size(); ++l) {
    if (!lines_[l].Empty()) contentLines_ = l + 1;
  }
  wholeRecord_.assign(lines_.size(), -1);
  asWritten_.assign(lines_.size(), false);
  covered_.assign(lines_.size(), false);
  stopLine_ = StopLine();

  CheckEncoding();
  CheckRecords();
  for (std::size_t l = 0; l < std::min(stopLine_, contentLines_); ++l) CheckLine(l);
  CheckUnread();
  CheckStop();
  for (std::size_t l = 0; l < contentLines_; ++l) {
    if (!asWritten_[l] && !covered_[l])
      Add(l, "das Spiel liest diese Zeile anders, als sie geschrieben ist", l, true);
  }
  if (result.count == 0) findings_.push_back({true, {0, "das Spiel findet in der Datei keinen Eintrag"}});

  std::stable_sort(findings_.begin(), findings_.end(), [](const auto& a, const auto& b) {
    return std::pair(a.second.line, a.first) < std::pair(b.second.line, b.first);
  });
  for (auto& f : findings_) result.findings.push_back(std::move(f.second));
  result.repairable = repairable_;
  return result;
}

}  // namespace

WordFileCheck CheckWordFile(std::string_view bytes) { return Checker(bytes).Run(); }

std::string ShownText(const char* field, TextEncoding encoding) {
  const std::string text = DecodeText(field, encoding);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else if (text.compare(i, BYTE_ORDER_MARK.size(), BYTE_ORDER_MARK) == 0) {
      out += "\\uFEFF";
      i += BYTE_ORDER_MARK.size() - 1;
    } else {
      out += text[i];
    }
  }
  return out;
}
