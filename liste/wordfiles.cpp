// SPDX-License-Identifier: GPL-3.0-or-later
// Records, their packing into word files, and reading them back.
#include "wordfiles.h"

#include "wordtable.h"

#include <algorithm>
#include <tuple>

namespace {

bool HasNonAscii(const std::string& bytes) {
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

std::optional<std::string> CompareField(const char* got, const FieldText& meant, TextEncoding encoding,
                                        Field field, std::size_t index) {
  // Valid UTF-8 read as UTF-8 shows as itself; only other cases need the
  // decoder.
  if (got == meant.bytes && ((encoding == TextEncoding::Utf8 && meant.shown == meant.bytes) ||
                             DecodeText(got, encoding) == meant.shown))
    return std::nullopt;
  return "Eintrag " + std::to_string(index + 1) + ": " + FieldName(field) + " „" + meant.shown +
         "“ sollte es sein, das Spiel liest „" + DecodeText(got, encoding) + "“";
}

}  // namespace

std::string RecordBytes(const PlannedEntry& entry) {
  return entry.prompt.bytes + "|" + entry.word.bytes + "#" + entry.answer.bytes + "\r\n";
}

std::vector<WordFilePart> PackWordFiles(const std::vector<PlannedEntry>& entries) {
  std::vector<WordFilePart> parts;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const std::string record = RecordBytes(entries[k]);
    if (parts.empty() || parts.back().bytes.size() + record.size() > static_cast<std::size_t>(READ_LIMIT) ||
        parts.back().count == static_cast<std::size_t>(WORD_TABLE_SIZE)) {
      parts.push_back({k, 0, {}});
    }
    parts.back().bytes += record;
    ++parts.back().count;
  }
  return parts;
}

std::string PartFileName(const std::string& target, int k) {
  const std::size_t slash = target.rfind('/');
  const std::size_t dot = target.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot > (slash == std::string::npos ? 0 : slash + 1);
  const std::size_t at = hasExtension ? dot : target.size();
  return target.substr(0, at) + "-" + std::to_string(k) + target.substr(at);
}

// Each round skips at least one entry, so it ends; skipping may pull
// another such entry into a part that then reads as UTF-8, hence rounds.
void SkipEntriesReadAsUtf8(ImportPlan& plan) {
  for (;;) {
    std::vector<bool> misread(plan.entries.size(), false);
    bool any = false;
    for (const WordFilePart& part : PackWordFiles(plan.entries)) {
      if (!HasNonAscii(part.bytes) ||
          DetectEncoding(part.bytes.data(), part.bytes.size()) != TextEncoding::Utf8)
        continue;
      for (std::size_t k = part.first; k < part.first + part.count; ++k) {
        if (HasNonAscii(RecordBytes(plan.entries[k]))) misread[k] = any = true;
      }
    }
    if (!any) return;
    std::vector<PlannedEntry> kept;
    for (std::size_t k = 0; k < plan.entries.size(); ++k) {
      PlannedEntry& e = plan.entries[k];
      if (misread[k]) {
        ++plan.skipped;
        plan.losses.push_back(
            {e.file,
             {e.line, "„" + e.word.shown +
                          "“: das Spiel läse diesen Eintrag in Codepage 850 als UTF-8 und "
                          "zeigte ihn falsch (ohne --cp850 geht es); Eintrag übersprungen"}});
      } else {
        kept.push_back(std::move(e));
      }
    }
    plan.entries = std::move(kept);
  }
}

ReadBack::ReadBack() : table_(new WordTable) { EmptyWordTable(*table_); }

ReadBack::~ReadBack() = default;

std::optional<std::string> ReadBack::Check(std::string_view bytes, const std::vector<PlannedEntry>& entries,
                                           std::size_t first, std::size_t count) {
  if (bytes.size() > static_cast<std::size_t>(READ_LIMIT))
    return std::to_string(bytes.size()) + " Bytes, das Spiel liest nur " + std::to_string(READ_LIMIT);
  // Only the entries the last scan wrote to need emptying: the records it
  // counted, and one it left open.
  for (std::size_t k = 0; k < dirty_; ++k) table_->entries[k] = WordEntry{};
  const TextEncoding encoding = ScanWordFile(*table_, bytes.data(), bytes.size());
  dirty_ = std::min<std::size_t>(static_cast<std::size_t>(table_->count) + 1, WORD_TABLE_SIZE);
  if (static_cast<std::size_t>(table_->count) != count)
    return std::to_string(count) + " Einträge sollten es sein, das Spiel liest " +
           std::to_string(table_->count);
  for (std::size_t k = 0; k < count; ++k) {
    const WordEntry& got = table_->entries[k];
    const PlannedEntry& meant = entries[first + k];
    for (const auto& [text, field, f] : {std::tuple{got.prompt, &meant.prompt, Field::Prompt},
                                         std::tuple{got.word, &meant.word, Field::Word},
                                         std::tuple{got.answer, &meant.answer, Field::Answer}}) {
      if (auto difference = CompareField(text, *field, encoding, f, k)) return difference;
    }
  }
  return std::nullopt;
}

std::optional<std::string> CheckReadBack(std::string_view bytes, const std::vector<PlannedEntry>& entries,
                                         std::size_t first, std::size_t count) {
  return ReadBack().Check(bytes, entries, first, count);
}
