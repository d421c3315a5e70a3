// zebrolin-liste's import of a 1000-entry KVTML file, stage by stage, beside
// Qt's XML reader reading the same file and doing nothing with it: what the
// import costs beyond that reader is what this program can change.
#include "entryplan.h"
#include "kvtml.h"
#include "wordfiles.h"

#include <benchmark/benchmark.h>
#include <QByteArray>
#include <QXmlStreamReader>

#include <string>

namespace {

// The same file as bench/liste.sh writes.
std::string ThousandEntries() {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n"
      "<information><title>Benchmark</title></information>\n<identifiers>\n"
      "<identifier id=\"0\"><name>Deutsch</name><locale>de</locale></identifier>\n"
      "<identifier id=\"1\"><name>Englisch</name><locale>en</locale></identifier>\n</identifiers>\n"
      "<entries>\n";
  for (int k = 1; k <= 1000; ++k) {
    const std::string n = std::to_string(k);
    xml += "<entry id=\"" + n + "\"><translation id=\"0\"><text>das Wort Nummer " + n +
           "</text></translation><translation id=\"1\"><text>word number " + n +
           "</text></translation></entry>\n";
  }
  return xml + "</entries>\n</kvtml>\n";
}

void BM_QtXmlReaderAlone(benchmark::State& state) {
  const QByteArray xml = QByteArray::fromStdString(ThousandEntries());
  for (auto _ : state) {
    QXmlStreamReader r(xml);
    while (!r.atEnd()) r.readNext();
    benchmark::DoNotOptimize(r.hasError());
  }
}
BENCHMARK(BM_QtXmlReaderAlone)->Unit(benchmark::kMillisecond);

void BM_ReadKvtmlSource(benchmark::State& state) {
  const std::string xml = ThousandEntries();
  for (auto _ : state) benchmark::DoNotOptimize(ReadKvtmlSource(xml, {}).entries.size());
}
BENCHMARK(BM_ReadKvtmlSource)->Unit(benchmark::kMillisecond);

// Everything after reading, short of the disk: planning, packing into
// parts and reading each back with the game's scan.
void BM_PlanPackAndReadBack(benchmark::State& state) {
  const std::vector<NamedSource> sources = {{"liste.kvtml", ReadKvtmlSource(ThousandEntries(), {})}};
  for (auto _ : state) {
    const ImportPlan plan = PlanImport(sources, {});
    for (const WordFilePart& part : PackWordFiles(plan.entries))
      benchmark::DoNotOptimize(CheckReadBack(part.bytes, plan.entries, part.first, part.count));
  }
}
BENCHMARK(BM_PlanPackAndReadBack)->Unit(benchmark::kMillisecond);

}  // namespace
