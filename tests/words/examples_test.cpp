// SPDX-License-Identifier: GPL-3.0-or-later
// The word files shipped in examples/ load cleanly: every line a whole
// record, every field within its width.
#include "textcodec.h"
#include "wordtable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> ExampleFiles() {
  std::vector<fs::path> files;
  for (const auto& item : fs::directory_iterator(ZEBROLIN_EXAMPLES_DIR)) {
    if (item.path().extension() == ".dta") files.push_back(item.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Line {
  std::string prompt, word, answer;
};

// Splits the file at CR LF; a line that is not "prompt|word#answer" fails
// the test that called it.
std::vector<Line> SplitRecords(const std::string& bytes) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "text after the last CR LF at byte " << start;
      break;
    }
    const std::string line = bytes.substr(start, end - start);
    start = end + 2;
    const std::size_t bar = line.find('|');
    const std::size_t hash = line.find('#');
    const bool wellFormed = line.find_first_of("\r\n\0", 0, 3) == std::string::npos &&
                            bar != std::string::npos && hash != std::string::npos && bar < hash &&
                            line.find('|', bar + 1) == std::string::npos &&
                            line.find('#', hash + 1) == std::string::npos;
    if (!wellFormed) {
      ADD_FAILURE() << "line " << lines.size() + 1 << " is not prompt|word#answer";
      continue;
    }
    lines.push_back({line.substr(0, bar), line.substr(bar + 1, hash - bar - 1), line.substr(hash + 1)});
  }
  return lines;
}

class ExampleFileTest : public testing::TestWithParam<fs::path> {};

TEST_P(ExampleFileTest, EveryLineIsAWholeRecordThatFits) {
  // Catches an example file with LF-only ends, a missing last CR LF, a
  // malformed line, a field cut by the scan, more bytes than are read, or a
  // blank at either end of a field (an answer that can never be typed right).
  const std::string bytes = ReadAll(GetParam());
  ASSERT_FALSE(bytes.empty());
  ASSERT_LT(bytes.size(), static_cast<std::size_t>(READ_LIMIT));
  const std::vector<Line> lines = SplitRecords(bytes);

  auto table = std::make_unique<WordTable>();
  EmptyWordTable(*table);
  ScanWordFile(*table, bytes.data(), bytes.size());

  ASSERT_EQ(table->count, static_cast<std::int32_t>(lines.size()));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    const Line& l = lines[i];
    EXPECT_FALSE(l.prompt.empty() || l.word.empty() || l.answer.empty());
    for (const std::string* field : {&l.prompt, &l.word, &l.answer}) {
      EXPECT_FALSE(!field->empty() && (field->front() == ' ' || field->back() == ' '))
          << '"' << *field << '"';
    }
    EXPECT_LE(l.prompt.size(), sizeof(WordEntry::prompt) - 1);
    EXPECT_LE(l.word.size(), sizeof(WordEntry::word) - 1);
    EXPECT_LE(l.answer.size(), sizeof(WordEntry::answer) - 1);
    EXPECT_EQ(table->entries[i].prompt, l.prompt);
    EXPECT_EQ(table->entries[i].word, l.word);
    EXPECT_EQ(table->entries[i].answer, l.answer);
  }
}

TEST_P(ExampleFileTest, EncodingIsTheOneItsNameSays) {
  // Catches a code page 850 example saved as UTF-8 or the other way round,
  // which would show wrong umlauts.
  const std::string bytes = ReadAll(GetParam());
  const bool cp850 = GetParam().filename().string().find("cp850") != std::string::npos;
  EXPECT_EQ(DetectEncoding(bytes.data(), bytes.size()), cp850 ? TextEncoding::Cp850 : TextEncoding::Utf8);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleFileTest, testing::ValuesIn(ExampleFiles()),
                         [](const testing::TestParamInfo<fs::path>& p) {
                           std::string name = p.param.stem().string();
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return name;
                         });

TEST(ExampleFilesTest, FolderHoldsWordFiles) {
  // Catches a wrong examples path, which would leave the checks above with
  // no file to look at.
  EXPECT_FALSE(ExampleFiles().empty());
}

}  // namespace
