// SPDX-License-Identifier: GPL-3.0-or-later
// How the readers' time and memory grow with the file: every reader's
// ordinary lists and the shapes that once made one slow or hungry, at 1, 2,
// 4 and 8 MB, each read as the game loads a list and as `zebrolin-liste
// test` reads it. Each run is a process of its own, so that one run's freed
// memory does not hide the next one's peak.
// A run that takes longer than the budget is stopped, and the shape's
// larger sizes are left out.
// Usage: readers_growth [NAME-PART] [LARGEST-MB] [BUDGET-SECONDS]
#include "entryplan.h"
#include "sources.h"
#include "wordtable.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Generator = std::function<std::string(std::size_t)>;

struct Shape {
  const char* name;
  SourceFormat format;
  Generator make;
};

// `head`, then `row` repeated until the text holds `size` bytes, then `tail`.
std::string Repeat(std::size_t size, const std::string& head, const std::string& row,
                   const std::string& tail = "") {
  std::string s = head;
  s.reserve(size + row.size() + tail.size());
  while (s.size() + tail.size() < size) s += row;
  return s + tail;
}

// Rows that differ from one another, as a real list's do.
std::string Rows(std::size_t size, const std::string& head, const std::function<std::string(int)>& row,
                 const std::string& tail = "") {
  std::string s = head;
  s.reserve(size + 256);
  for (int k = 0; s.size() + tail.size() < size; ++k) s += row(k);
  return s + tail;
}

std::string KvtmlHead() {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n"
         "<identifiers><identifier id=\"0\"><locale>de</locale></identifier>\n"
         "<identifier id=\"1\"><locale>en</locale></identifier></identifiers>\n<entries>\n";
}

const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = {
      {"csv-liste", SourceFormat::Csv,
       [](std::size_t n) {
         return Rows(n, "Wort;Antwort\r\n", [](int k) {
           return "Hund, der, -e " + std::to_string(k) + ";dog, \"the\" hound " + std::to_string(k) + "\r\n";
         });
       }},
      {"csv-kurze-zeilen", SourceFormat::Csv, [](std::size_t n) { return Repeat(n, "", "a;b\n"); }},
      {"csv-eine-zelle", SourceFormat::Csv,
       [](std::size_t n) { return Repeat(n, "Haus;\"", "abcdefgh ", "\"\n"); }},
      {"csv-zeile-ohne-ende", SourceFormat::Csv, [](std::size_t n) { return Repeat(n, "", "a;"); }},
      {"karten-html", SourceFormat::Tab,
       [](std::size_t n) {
         return Rows(n, "#separator:tab\n#html:true\n", [](int k) {
           return "<b>sch&ouml;n</b> " + std::to_string(k) + "\tbeautiful<br>pretty&nbsp;" +
                  std::to_string(k) + "\n";
         });
       }},
      {"karten-offene-tags", SourceFormat::Tab,
       [](std::size_t n) { return Repeat(n, "#html:true\nHaus\t", "<b a"); }},
      {"karten-offene-kommentare", SourceFormat::Tab,
       [](std::size_t n) { return Repeat(n, "#html:true\nHaus\t", "<!--"); }},
      {"karten-referenzen", SourceFormat::Tab,
       [](std::size_t n) { return Repeat(n, "#html:true\nHaus\t", "&amp"); }},
      {"tabulatoren-liste", SourceFormat::Tab,
       [](std::size_t n) {
         return Rows(n, "", [](int k) { return "das Haus " + std::to_string(k) + "\thouse\n"; });
       }},
      {"wortdatei", SourceFormat::WordFile,
       [](std::size_t n) {
         return Rows(n, "", [](int k) { return "Übersetze:|das Haus " + std::to_string(k) + "#house\n"; });
       }},
      {"wortdatei-zeile-ohne-ende", SourceFormat::WordFile,
       [](std::size_t n) { return Repeat(n, "Übersetze:|", "ab#"); }},
      {"kvtml-liste", SourceFormat::Kvtml,
       [](std::size_t n) {
         return Rows(
             n, KvtmlHead(),
             [](int k) {
               const std::string s = std::to_string(k);
               return "<entry id=\"" + s + "\"><translation id=\"0\"><text>das Wort " + s +
                      "</text></translation><translation id=\"1\"><text>word " + s +
                      "</text></translation></entry>\n";
             },
             "</entries></kvtml>\n");
       }},
      {"kvtml1-viele-sprachen", SourceFormat::Kvtml,
       [](std::size_t n) { return Repeat(n, "<kvtml><e><o l=\"de\">Haus</o>", "<t>x</t>", "</e></kvtml>"); }},
      {"kvtml-verschachtelt", SourceFormat::Kvtml,
       [](std::size_t n) {
         const std::string open = Repeat(n / 2, KvtmlHead() + "<entry><translation id=\"0\"><text>", "<i>");
         std::string close;
         for (std::size_t k = 0; k < (open.size() - KvtmlHead().size()) / 3; ++k) close += "</i>";
         return open + close + "</text></translation></entry></entries></kvtml>";
       }},
  };
  return shapes;
}

// A figure from /proc/self/status, in KB.
long StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::size_t length = std::strlen(field);
  while (std::getline(status, line)) {
    if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':')
      return std::atol(line.c_str() + length + 1);
  }
  return -1;
}

// Resets the peak resident size to the present one (Linux 4.0 on).
void ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

// What the game does with a list: read it and fit its entries to the table.
std::size_t GameLoad(SourceFormat format, const std::string& bytes) {
  const SourceList list = ReadSource(format, bytes, {}, ENTRIES_FOR_THE_TABLE);
  const ImportPlan plan = PlanImport({{"liste", list}}, {}, ENTRIES_FOR_THE_TABLE);
  return SummariseForTable(plan).ready;
}

// What `zebrolin-liste test` does: the same reading, and every entry planned.
std::size_t CompanionTest(SourceFormat format, const std::string& bytes) {
  const SourceList list = ReadSource(format, bytes, {}, WORD_TABLE_SIZE + 1);
  return PlanImport({{"liste", list}}, {}, WORD_TABLE_SIZE + 1).entries.size();
}

struct Figures {
  double ms = 0;
  long peakKb = 0;  // above what the process held with the file in memory
  std::size_t entries = 0;
};

// Runs one read in a child process and gives its figures through a pipe.
bool Measure(const Shape& shape, bool game, std::size_t size, unsigned budget, Figures& figures) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::close(pipeEnds[0]);
    const std::string bytes = shape.make(size);
    ::alarm(budget);
    ResetPeak();
    const long before = StatusKb("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    Figures f;
    f.entries = game ? GameLoad(shape.format, bytes) : CompanionTest(shape.format, bytes);
    f.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    f.peakKb = StatusKb("VmHWM") - before;
    const bool written = ::write(pipeEnds[1], &f, sizeof f) == static_cast<ssize_t>(sizeof f);
    ::_exit(written ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  const bool read = ::read(pipeEnds[0], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string filter = argc > 1 ? argv[1] : "";
  const std::size_t largestMb = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 8;
  const unsigned budget = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 60;
  std::printf("%-26s %-6s %5s %10s %6s %10s %6s %9s\n", "Form", "wie", "MB", "ms", "x", "Spitze MB", "x",
              "Einträge");
  for (const Shape& shape : Shapes()) {
    if (std::string(shape.name).find(filter) == std::string::npos) continue;
    for (const bool game : {true, false}) {
      Figures last;
      for (std::size_t mb = 1; mb <= largestMb; mb *= 2) {
        Figures f;
        if (!Measure(shape, game, mb << 20, budget, f)) {
          std::printf("%-26s %-6s %5zu über %u s, abgebrochen\n", shape.name, game ? "Spiel" : "test", mb,
                      budget);
          break;
        }
        const auto ratio = [&](double now, double before) {
          return mb > 1 && before > 0 ? now / before : 0.0;
        };
        std::printf("%-26s %-6s %5zu %10.1f %6.2f %10.1f %6.2f %9zu\n", shape.name, game ? "Spiel" : "test",
                    mb, f.ms, ratio(f.ms, last.ms), f.peakKb / 1024.0, ratio(f.peakKb, last.peakKb),
                    f.entries);
        std::fflush(stdout);
        last = f;
      }
    }
  }
  return 0;
}
