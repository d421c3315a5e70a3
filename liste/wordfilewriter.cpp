// Records and their packing into word files.
#include "wordfilewriter.h"

#include "wordtable.h"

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
