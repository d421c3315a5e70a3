// SPDX-License-Identifier: GPL-3.0-or-later
// The scan of a full 4096-byte word file.
#include "wordtable.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

std::string FullFile() {
  std::string bytes;
  for (int i = 0; bytes.size() < READ_LIMIT; ++i)
    bytes += "Übersetze ins Englische:|der Hund " + std::to_string(i) + "#dog\r\n";
  bytes.resize(READ_LIMIT);
  return bytes;
}

void BM_EmptyWordTable(benchmark::State& state) {
  static WordTable table;
  for (auto _ : state) {
    EmptyWordTable(table);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_EmptyWordTable);

// The scan alone, timed by hand: the table is emptied before each scan,
// outside the measured time.
void BM_ScanFullFile(benchmark::State& state) {
  const std::string bytes = FullFile();
  static WordTable table;
  for (auto _ : state) {
    EmptyWordTable(table);
    const auto start = std::chrono::steady_clock::now();
    ScanWordFile(table, bytes.data(), bytes.size());
    benchmark::DoNotOptimize(table.count);
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}
BENCHMARK(BM_ScanFullFile)->UseManualTime();

}  // namespace
