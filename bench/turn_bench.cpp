// SPDX-License-Identifier: GPL-3.0-or-later
// One whole turn through the window procedure: the question answered by the
// test hook, ten move ticks and the end of the turn, which asks the next one.
#include "app.h"
#include "loadcommand.h"
#include "match.h"
#include "pmtest.h"
#include "wordtable.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void FillTable() {
  EmptyWordTable(wordTable);
  std::string bytes;
  for (int i = 0; i < 20; ++i) bytes += "Frage|Wort#a\r\n";
  ScanWordFile(wordTable, bytes.data(), bytes.size());
  wordTableEncoding = TextEncoding::Utf8;
}

void BM_WholeTurn(benchmark::State& state) {
  FillTable();
  HMQ hmq = WinCreateMsgQueue(hab, 0);
  HWND client = NULLHANDLE;
  HWND frame = CreateMainWindow(&client);
  PmSetManualTimers(true);
  int turn = 0;
  PmSetModalHook([&turn](ModalInfo& info) -> std::optional<ULONG> {
    if (info.kind != ModalKind::Dialog) return MBID_OK;
    // Right and wrong answers by turns keep the group near the middle.
    WinSetWindowText(WinWindowFromID(info.hwnd, IDC_ANSWER), (++turn % 2) ? "a" : "b");
    WinSendMsg(info.hwnd, WM_COMMAND, MPFROMSHORT(DID_OK), MPVOID);
    return std::nullopt;
  });
  WinSendMsg(client, WM_COMMAND, MPFROMSHORT(IDM_PLAY), MPVOID);
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) PmFireTimer(client, TID_MOVE);
    PmFireTimer(client, TID_TURN_END);
    PmProcessEvents();
  }
  PmSetModalHook(nullptr);
  PmSetManualTimers(false);
  WinDestroyWindow(frame);
  WinDestroyMsgQueue(hmq);
}
BENCHMARK(BM_WholeTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
