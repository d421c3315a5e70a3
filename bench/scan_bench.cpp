// The scan of a full 4096-byte word file.
#include "wordtable.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string FullFile() {
  std::string bytes;
  for (int i = 0; bytes.size() < READ_LIMIT; ++i)
    bytes += "Übersetze ins Englische:|der Hund " + std::to_string(i) + "#dog\r\n";
  bytes.resize(READ_LIMIT);
  return bytes;
}

void BM_ScanFullFile(benchmark::State& state) {
  const std::string bytes = FullFile();
  static WordTable table;
  for (auto _ : state) {
    EmptyWordTable(table);
    ScanWordFile(table, bytes.data(), bytes.size());
    benchmark::DoNotOptimize(table.count);
  }
}
BENCHMARK(BM_ScanFullFile);

void BM_ScanOnly(benchmark::State& state) {
  const std::string bytes = FullFile();
  static WordTable table;
  for (auto _ : state) {
    state.PauseTiming();
    EmptyWordTable(table);
    state.ResumeTiming();
    ScanWordFile(table, bytes.data(), bytes.size());
    benchmark::DoNotOptimize(table.count);
  }
}
BENCHMARK(BM_ScanOnly);

}  // namespace
