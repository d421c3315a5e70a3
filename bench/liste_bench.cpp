// SPDX-License-Identifier: GPL-3.0-or-later
// zebrolin-liste's import of a 1000-entry KVTML file, stage by stage, beside
// Qt's XML reader reading the same file and doing nothing with it: what the
// import costs beyond that reader is what this program can change.
#include "entryplan.h"
#include "kvtml.h"
#include "thousandentries.h"
#include "wordfiles.h"

#include <benchmark/benchmark.h>
#include <QByteArray>
#include <QXmlStreamReader>

#include <string>

namespace {

void BM_QtXmlReaderAlone(benchmark::State& state) {
  const QByteArray xml = QByteArray::fromStdString(ThousandEntryKvtml());
  for (auto _ : state) {
    QXmlStreamReader r(xml);
    while (!r.atEnd()) r.readNext();
    benchmark::DoNotOptimize(r.hasError());
  }
}
BENCHMARK(BM_QtXmlReaderAlone)->Unit(benchmark::kMillisecond);

void BM_ReadKvtmlSource(benchmark::State& state) {
  const std::string xml = ThousandEntryKvtml();
  for (auto _ : state) benchmark::DoNotOptimize(ReadKvtmlSource(xml, {}).entries.size());
}
BENCHMARK(BM_ReadKvtmlSource)->Unit(benchmark::kMillisecond);

// Everything after reading, short of the disk: planning, packing into
// parts and reading each back with the game's scan.
void BM_PlanPackAndReadBack(benchmark::State& state) {
  const std::vector<NamedSource> sources = {{"liste.kvtml", ReadKvtmlSource(ThousandEntryKvtml(), {})}};
  for (auto _ : state) {
    const ImportPlan plan = PlanImport(sources, {});
    for (const WordFilePart& part : PackWordFiles(plan.entries))
      benchmark::DoNotOptimize(CheckReadBack(part.bytes, plan.entries, part.first, part.count));
  }
}
BENCHMARK(BM_PlanPackAndReadBack)->Unit(benchmark::kMillisecond);

}  // namespace
