// Reading a written word file back with the game's own scan.
#include "readback.h"

#include "wordtable.h"

#include <memory>
#include <tuple>
#include <vector>

namespace {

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

std::optional<std::string> CheckReadBack(std::string_view bytes, const std::vector<PlannedEntry>& entries,
                                         std::size_t first, std::size_t count) {
  if (bytes.size() > static_cast<std::size_t>(READ_LIMIT))
    return std::to_string(bytes.size()) + " Bytes, das Spiel liest nur " + std::to_string(READ_LIMIT);
  // Left uninitialised: emptying it is all the scan asks for.
  const std::unique_ptr<WordTable> table(new WordTable);
  EmptyWordTable(*table);
  const TextEncoding encoding = ScanWordFile(*table, bytes.data(), bytes.size());
  if (static_cast<std::size_t>(table->count) != count)
    return std::to_string(count) + " Einträge sollten es sein, das Spiel liest " +
           std::to_string(table->count);
  for (std::size_t k = 0; k < count; ++k) {
    const WordEntry& got = table->entries[k];
    const PlannedEntry& meant = entries[first + k];
    for (const auto& [text, field, f] : {std::tuple{got.prompt, &meant.prompt, Field::Prompt},
                                         std::tuple{got.word, &meant.word, Field::Word},
                                         std::tuple{got.answer, &meant.answer, Field::Answer}}) {
      if (auto difference = CompareField(text, *field, encoding, f, k)) return difference;
    }
  }
  return std::nullopt;
}
