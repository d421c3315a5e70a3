// SPDX-License-Identifier: GPL-3.0-or-later
// "Laden" from the chosen name to the filled table: the 1000-entry KVTML
// list that bench/liste.sh imports, beside a full 4096-byte word file.
#include "app.h"
#include "loadcommand.h"
#include "pmtest.h"
#include "thousandentries.h"
#include "wordtable.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

// 64 records of 64 bytes, as bench/liste.sh's full word file.
std::string FullWordFile() {
  std::string bytes;
  for (int k = 1; k <= 64; ++k) {
    char record[80];
    // Each record is 64 bytes: 26 up to the bar, 19 for the German, 1 for the hash, 16 for the
    // English and 2 for the line end. The literal is split after \x9C because the b that follows
    // would be read as another hex digit.
    std::snprintf(record, sizeof record,
                  "\xC3\x9C"
                  "bersetze ins Englische:|das Wort Nummer %03d#the word no. %03d\r\n",
                  k, k);
    bytes += record;
  }
  return bytes;
}

// The file and window are set up once, outside the timed loop, so an iteration measures only the
// load.
void Load(benchmark::State& state, const char* name, const std::string& bytes, int expected) {
  QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath(QString::fromLatin1(name));
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes.data(), qint64(bytes.size()));
  // Closing flushes the buffered bytes before the load opens the file by its path.
  file.close();
  const std::string chosen = path.toStdString();
  HMQ hmq = WinCreateMsgQueue(hab, 0);
  HWND client = NULLHANDLE;
  HWND frame = CreateMainWindow(&client);
  for (auto _ : state) {
    LoadNamedWordFile(client, chosen.c_str());
    // Each successful load empties the table first, so the count does not add up over iterations.
    if (wordTable.count != expected) state.SkipWithError("the table was not filled");
  }
  WinDestroyWindow(frame);
  WinDestroyMsgQueue(hmq);
}

void BM_LoadThousandEntryKvtml(benchmark::State& state) {
  Load(state, "liste.kvtml", ThousandEntryKvtml(), 1000);
}
BENCHMARK(BM_LoadThousandEntryKvtml)->Unit(benchmark::kMillisecond);

// The .dta ending leads to the word file scan, not a list reader.
void BM_LoadFullWordFile(benchmark::State& state) { Load(state, "voll.dta", FullWordFile(), 64); }
BENCHMARK(BM_LoadFullWordFile)->Unit(benchmark::kMillisecond);

}  // namespace
