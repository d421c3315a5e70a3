// SPDX-License-Identifier: GPL-3.0-or-later
// The three commands through the command line, in-process: exit statuses,
// messages in the "datei:zeile:" form, the files written, German help.
#include "commands.h"
#include "tempfolder.h"
#include "wordtable.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Result {
  int status;
  std::string out, err;
};

Result Liste(const std::vector<std::string>& args) {
  QStringList list{"zebrolin-liste"};
  for (const std::string& a : args) list << QString::fromStdString(a);
  std::ostringstream out, err;
  const int status = RunCommandLine(list, {out, err});
  return {status, out.str(), err.str()};
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Exists(const std::string& path) { return std::ifstream(path).good(); }

using CommandLineTest = TempFolderTest;

TEST_F(CommandLineTest, HelpAndVersionAreGerman) {
  // Catches Qt's English help text, a command without its own help, or a
  // help that ends with an error status.
  const Result help = Liste({"--help"});
  EXPECT_EQ(help.status, EXIT_ALL_WELL);
  EXPECT_NE(help.out.find("Aufruf: zebrolin-liste BEFEHL"), std::string::npos);
  EXPECT_NE(help.out.find("Befehle:"), std::string::npos);
  EXPECT_EQ(help.out.find("Usage"), std::string::npos);
  for (const char* command : {"test", "import", "export"}) {
    const Result r = Liste({command, "-h"});
    EXPECT_EQ(r.status, EXIT_ALL_WELL) << command;
    EXPECT_EQ(r.out.rfind(std::string("Aufruf: zebrolin-liste ") + command, 0), 0u) << r.out;
  }
  const Result version = Liste({"--version"});
  EXPECT_EQ(version.status, EXIT_ALL_WELL);
  EXPECT_EQ(version.out.rfind("zebrolin-liste (Zebrolin) ", 0), 0u) << version.out;
}

TEST_F(CommandLineTest, UsageErrorsEndWithTwoAndAPointerToHelp) {
  // Catches a usage error that runs anyway, ends with 0 or 1, or leaves the
  // user without a hint.
  const std::vector<std::vector<std::string>> calls = {
      {},
      {"mach"},
      {"--frobnicate"},
      {"test"},
      {"test", "--gibts-nicht", "x.dta"},
      {"import", "a.csv"},
      {"import", "a.csv", "-o"},
      {"import", "--cp850=ja", "a.csv", "-o", "x.dta"},
      {"import", "--a=x", "a.csv", "-o", "x.dta"},
      {"import", "--aufgabe=", "a.csv", "-o", "x.dta"},
      {"import", "--teile=0", "a.csv", "-o", "x.dta"},
      {"import", "--teile=viele", "a.csv", "-o", "x.dta"},
      {"export"},
      {"export", "a.dta", "b.dta"},
  };
  for (const auto& call : calls) {
    const Result r = Liste(call);
    EXPECT_EQ(r.status, EXIT_NOT_DONE) << testing::PrintToString(call);
    EXPECT_EQ(r.err.rfind("zebrolin-liste", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("--help“."), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
  EXPECT_NE(Liste({"import", "--a=x", "a.csv", "-o", "x.dta"}).err.find("mehrdeutig"), std::string::npos);
  EXPECT_NE(Liste({"test", "--gibts-nicht", "x.dta"}).err.find("unbekannte Option „--gibts-nicht“"),
            std::string::npos);
}

TEST_F(CommandLineTest, TestNamesFileAndLineAndEndsWithTheWorstStatus) {
  // Catches findings without their place, a clean file not ending with 0,
  // and a later good file hiding an earlier bad or missing one.
  const std::string good = Put("gut.dta", "p|w#a\r\n");
  const std::string bad = Put("schlecht.dta", "p|w#a\r\nohne Trenner\r\n");
  const Result clean = Liste({"test", good});
  EXPECT_EQ(clean.status, EXIT_ALL_WELL);
  EXPECT_EQ(clean.out, good + ": 1 Eintrag, gezeigt in UTF-8\n");
  const Result found = Liste({"test", bad, good});
  EXPECT_EQ(found.status, EXIT_SOMETHING_LOST);
  EXPECT_NE(found.out.find(bad + ":2: weder „|“ noch „#“"), std::string::npos) << found.out;
  const Result missing = Liste({"test", Path("fehlt.dta"), bad});
  EXPECT_EQ(missing.status, EXIT_NOT_DONE);
  EXPECT_EQ(missing.err, Path("fehlt.dta") + ": die Datei gibt es nicht\n");
}

TEST_F(CommandLineTest, TestDescribesAListOfAnotherProgramAsTheGameLoadsIt) {
  // Catches `test`, which the game's box names for details, reading a
  // KVTML or CSV list as a word file, or not saying what the game leaves
  // out of it: answers too long, entries past the thousandth.
  std::string csv = "Deutsch;Englisch\n";
  for (int k = 0; k < 1003; ++k)
    csv += "Wort " + std::to_string(k) + ";" + (k == 3 ? std::string(35, 'a') : "w") + "\n";
  const std::string file = Put("lang.csv", csv);
  const Result r = Liste({"test", file});
  EXPECT_EQ(r.status, EXIT_SOMETHING_LOST);
  EXPECT_NE(r.out.find(file + ":1: Kopfzeile: Wort auf Deutsch, Antwort auf Englisch\n"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(file + ": CSV-Liste: das Spiel lädt 1000 Einträge\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(file + ":5: Antwort ist 35 Bytes lang"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(file + ":1003: das Spiel nimmt nur 1000 Einträge: dieser fehlt, ebenso 1 weitere"),
            std::string::npos)
      << r.out;

  const Result clean = Liste({"test", Put("kurz.csv", "Hund,dog\n")});
  EXPECT_EQ(clean.status, EXIT_ALL_WELL);
  EXPECT_EQ(clean.out, Path("kurz.csv") + ": CSV-Liste: das Spiel lädt 1 Eintrag\n");

  // How the file was read stands on a line of its own, after the count:
  // never an encoding beside it that could be taken for the file's own.
  const std::string cp1252 = Put("k.csv",
                                 "Wort;Antwort\nK\xE4"
                                 "se;cheese\n");
  const Result read = Liste({"test", cp1252});
  EXPECT_EQ(read.out.rfind(cp1252 + ": CSV-Liste: das Spiel lädt 1 Eintrag\n" + cp1252 + ": ", 0), 0u)
      << read.out;
  EXPECT_EQ(read.out.find("(UTF-8)"), std::string::npos) << read.out;
}

TEST_F(CommandLineTest, TestNamesOnlyARepairThatWorks) {
  // Catches `test` recommending an import that then fails: of a name no
  // reader claims, of a spreadsheet, or of a file without a single record;
  // and a spreadsheet left without the way to a list.
  struct Case {
    const char* file;
    std::string bytes;
    const char* says;  // a line `test` prints, or empty
    bool importNamed;  // `test` names `import FILE -o FILE`
  };
  const std::vector<Case> cases = {
      {"lf.dta", "Tiere:|Hund#dog\nTiere:|Katze#cat\n", "", true},
      {"ohne.dta", "nur Text\nnoch mehr\n", "", false},
      {"woerter.lst", "Tiere:|Hund#dog\n", "eine Kopie mit der Endung .dta repariert", false},
      {"vokabeln.xlsx", std::string("PK\3\4\0\0\n", 7), "speichere das Blatt dort als CSV", false},
      {"vokabeln.ODS", "PK\n", "speichere das Blatt dort als CSV", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string file = Put(c.file, c.bytes);
    const Result r = Liste({"test", file});
    EXPECT_EQ(r.status, EXIT_SOMETHING_LOST) << r.out << r.err;
    if (*c.says) {
      EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
    const std::string named = "reparieren mit: zebrolin-liste import " + file + " -o " + file + "\n";
    EXPECT_EQ(r.out.find(named) != std::string::npos, c.importNamed) << r.out;
    const Result import = Liste({"import", file, "-o", file});
    EXPECT_EQ(import.status == EXIT_NOT_DONE, !c.importNamed) << import.err;
  }
  EXPECT_NE(Liste({"import", Put("x.xlsx", "PK"), "-o", Path("x.dta")}).err.find("als CSV"),
            std::string::npos);
}

TEST_F(CommandLineTest, ImportRefusesThousandsOfPartsUnlessAllowed) {
  // Catches a large list written silently as dozens of files into the
  // folder, a refusal that writes some of them anyway or does not say how
  // to allow it, and the option not allowing it.
  std::string csv;
  for (int k = 0; k < 3000; ++k)
    csv += "das Wort Nummer " + std::to_string(k) + ",die Antwort " + std::to_string(k) + "\n";
  const std::string source = Put("gross.csv", csv);
  const std::string target = Path("z.dta");
  const Result refused = Liste({"import", source, "-o", target});
  EXPECT_EQ(refused.status, EXIT_NOT_DONE);
  EXPECT_NE(refused.err.find(target + ": 3000 Einträge bräuchten 37 Wortdateien zu 4096 Bytes; mehr als 20 "
                                      "schreibt import nur mit --teile=37\n"),
            std::string::npos)
      << refused.err;
  EXPECT_FALSE(Exists(Path("z-1.dta")));
  EXPECT_FALSE(Exists(target));
  EXPECT_EQ(Liste({"import", "--teile=36", source, "-o", target}).status, EXIT_NOT_DONE);
  const Result allowed = Liste({"import", "--teile=37", source, "-o", target});
  EXPECT_EQ(allowed.status, EXIT_ALL_WELL) << allowed.err;
  EXPECT_TRUE(Exists(Path("z-37.dta")));
}

TEST_F(CommandLineTest, ImportOfMoreThanThePartsCanHoldIsRefusedWithAnEstimate) {
  // Catches a list beyond what 20 parts can hold read and planned whole
  // (memory without bound), a refusal that writes anything, or an estimate
  // that does not allow the list when given.
  std::string csv;
  for (int k = 0; k < 20500; ++k) {
    const std::string n = std::to_string(100000 + k);
    csv += "Wort " + n + ",Antwort " + n + "\n";
  }
  const std::string source = Put("riesig.csv", csv);
  const std::string target = Path("r.dta");
  const Result refused = Liste({"import", source, "-o", target});
  EXPECT_EQ(refused.status, EXIT_NOT_DONE);
  const std::string said = target + ": 20500 Einträge bräuchten etwa ";
  const std::size_t at = refused.err.find(said);
  ASSERT_NE(at, std::string::npos) << refused.err;
  const std::string option = "--teile=";
  const std::size_t number = refused.err.find(option, at);
  ASSERT_NE(number, std::string::npos) << refused.err;
  const std::string parts =
      refused.err.substr(number + option.size(), refused.err.find('\n', number) - number - option.size());
  EXPECT_EQ(refused.err.substr(at + said.size(), parts.size() + 1), parts + " ") << refused.err;
  EXPECT_FALSE(Exists(Path("r-1.dta")));
  const Result allowed = Liste({"import", "--teile=" + parts, source, "-o", target});
  EXPECT_EQ(allowed.status, EXIT_ALL_WELL) << allowed.err;
  EXPECT_TRUE(Exists(Path("r-1.dta")));
}

TEST_F(CommandLineTest, ImportWritesCrLfRecordsReadBackByTheScan) {
  // Catches LF line ends, fields in the wrong order, a prompt left empty,
  // or a summary that does not say what was written.
  const std::string csv = Put("q.csv", "Wort;Antwort;Aufgabe\nder Hund;dog;Englisch:\ndie Katze;cat\n");
  const std::string target = Path("z.dta");
  const Result r = Liste({"import", csv, "-o", target});
  EXPECT_EQ(r.status, EXIT_ALL_WELL) << r.err;
  EXPECT_EQ(Slurp(target), "Englisch:|der Hund#dog\r\nÜbersetze:|die Katze#cat\r\n");
  EXPECT_EQ(r.out, target + ": 2 Einträge geschrieben (UTF-8, 51 Bytes)\n");
  EXPECT_EQ(Liste({"test", target}).status, EXIT_ALL_WELL);
}

TEST_F(CommandLineTest, ImportReportsWhatItSkipsOrCutsWithTheSourceLine) {
  // Catches an entry that would break its record written anyway, an answer
  // cut (only the cut text would count as right, so nobody could answer
  // it), a word's cut not reported, a report without the source line, or
  // the wrong status.
  const std::string csv =
      Put("q.csv", "a,b\n\"x|y\",z\nlang," + std::string(35, 'l') + "\n" + std::string(55, 'w') + ",kurz\n");
  const std::string target = Path("z.dta");
  const Result r = Liste({"import", "--aufgabe", "Sag:", csv, "-o", target});
  EXPECT_EQ(r.status, EXIT_SOMETHING_LOST);
  EXPECT_NE(r.err.find(csv + ":2: Wort enthält „|“"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(
                csv + ":3: Antwort ist 35 Bytes lang, das Feld fasst 29, und nur die ganze Antwort zählt als "
                      "richtig; Eintrag übersprungen"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find(csv + ":4: Wort ist 55 Bytes lang, das Feld fasst 49: gekürzt"), std::string::npos)
      << r.err;
  EXPECT_EQ(Slurp(target), "Sag:|a#b\r\nSag:|" + std::string(49, 'w') + "#kurz\r\n");
}

TEST_F(CommandLineTest, ImportInCodePage850SkipsWhatItLacks) {
  // Catches UTF-8 bytes written for --cp850, or a character code page 850
  // lacks replaced by a stand-in instead of the entry being skipped.
  const std::string csv = Put("q.csv", "Käse,cheese\nEuro,5 €\n");
  const std::string target = Path("z.dta");
  const Result r = Liste({"import", "--cp850", csv, "-o", target});
  EXPECT_EQ(r.status, EXIT_SOMETHING_LOST);
  EXPECT_NE(r.err.find(csv + ":2: Antwort enthält „€“"), std::string::npos) << r.err;
  EXPECT_EQ(Slurp(target),
            "\x9A"
            "bersetze:|K\x84se#cheese\r\n");
}

TEST_F(CommandLineTest, ImportSplitsALongListIntoNumberedFiles) {
  // Catches a file longer than the game reads, a record split between
  // files, the split not said, or the unsplit target written too.
  std::string csv = "Wort,Antwort\n";
  for (int k = 0; k < 200; ++k)
    csv += "das Wort Nummer " + std::to_string(k) + ",die Antwort " + std::to_string(k) + "\n";
  const std::string target = Path("liste.dta");
  const Result r = Liste({"import", Put("q.csv", csv), "-o", target});
  EXPECT_EQ(r.status, EXIT_ALL_WELL) << r.err;
  EXPECT_NE(r.out.find("aufgeteilt in 3 Dateien"), std::string::npos) << r.out;
  EXPECT_FALSE(Exists(target));
  std::string all;
  for (int k = 1; k <= 3; ++k) {
    const std::string part = Slurp(Path("liste-" + std::to_string(k) + ".dta"));
    EXPECT_LE(part.size(), static_cast<std::size_t>(READ_LIMIT));
    EXPECT_EQ(Liste({"test", Path("liste-" + std::to_string(k) + ".dta")}).status, EXIT_ALL_WELL);
    all += part;
  }
  EXPECT_FALSE(Exists(Path("liste-4.dta")));
  EXPECT_EQ(all.find("Übersetze:|das Wort Nummer 0#die Antwort 0\r\n"), 0u);
  EXPECT_NE(all.find("Übersetze:|das Wort Nummer 199#die Antwort 199\r\n"), std::string::npos);
}

TEST_F(CommandLineTest, ImportThatCannotBeDoneWritesNothing) {
  // Catches a file written from a source without usable entries, from a
  // malformed KVTML file, beside an unreadable source, from an unknown
  // format, or with a prompt option that would break every record.
  const std::string target = Path("z.dta");
  const std::string good = Put("gut.csv", "a,b\n");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{Put("leer.csv", "a,\n")}, "leer.csv: enthält keinen Eintrag"},
      {{Put("kaputt.kvtml",
            "<?xml version=\"1.0\"?>\n<kvtml version=\"2.0\">\n<entries>\n<entry>\n</entries>\n")},
       "kaputt.kvtml:5: kein gültiges XML"},
      {{good, Path("fehlt.csv")}, "fehlt.csv: die Datei gibt es nicht"},
      {{Put("liste.lst", "x")}, "liste.lst: unbekanntes Format"},
      {{"--aufgabe", "a|b", good}, "--aufgabe: Aufgabe enthält „|“"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"import", "-o", target};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = Liste(args);
    EXPECT_EQ(r.status, EXIT_NOT_DONE) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_FALSE(Exists(target)) << c.message;
  }
}

TEST_F(CommandLineTest, SourceLargerThanTheLimitIsRefusedUnread) {
  // Catches a reader that takes a huge file whole into memory, also one
  // whose size check is made in 32 bits, where 4 GiB and 1 MiB is 1 MiB.
  // The files are sparse: they take no room on the disk.
  for (const qint64 size : {qint64(65) << 20, (qint64(4) << 30) + (qint64(1) << 20)}) {
    const std::string huge = Path("riesig.kvtml");
    std::ofstream(huge, std::ios::binary).close();
    ASSERT_TRUE(QFile::resize(QString::fromStdString(huge), size));
    const Result r = Liste({"import", huge, "-o", Path("z.dta")});
    EXPECT_EQ(r.status, EXIT_NOT_DONE) << size;
    EXPECT_NE(r.err.find("größer als 64 MB"), std::string::npos) << r.err;
  }
}

TEST_F(CommandLineTest, ExportThenImportGivesTheSameEntries) {
  // Catches quoting that a spreadsheet or our import reads otherwise, the
  // prompt column lost, or umlauts turned into other bytes; in UTF-8 and in
  // code page 850 alike.
  const std::string utf8 =
      "Übersetze: „so“|Hund, Katze; Maus#\"dogs\", cats\r\nWas ist 2+2?|zwei plus zwei#vier\r\n";
  const std::string cp850 =
      "\x9A"
      "bersetze:|K\x84se#cheese\r\nFrage|Stra\xE1"
      "e#street\r\n";
  for (const auto& [original, options] :
       {std::pair{utf8, std::vector<std::string>{}}, std::pair{cp850, std::vector<std::string>{"--cp850"}}}) {
    const std::string dta = Put("a.dta", original);
    const Result exported = Liste({"export", dta, "-o", Path("a.csv")});
    EXPECT_EQ(exported.status, EXIT_ALL_WELL) << exported.err;
    EXPECT_EQ(Slurp(Path("a.csv"))
                  .rfind("\xEF\xBB\xBF"
                         "Aufgabe,Wort,Antwort\r\n",
                         0),
              0u);
    std::vector<std::string> args = {"import", Path("a.csv"), "-o", Path("b.dta")};
    args.insert(args.end(), options.begin(), options.end());
    const Result imported = Liste(args);
    EXPECT_EQ(imported.status, EXIT_ALL_WELL) << imported.err;
    EXPECT_EQ(Slurp(Path("b.dta")), original);
  }
}

TEST_F(CommandLineTest, ExportToStandardOutputHasNoByteOrderMark) {
  // Catches a byte order mark in a pipe, where it would end up as text.
  const Result r = Liste({"export", Put("a.dta", "p|w#a\r\n")});
  EXPECT_EQ(r.status, EXIT_ALL_WELL);
  EXPECT_EQ(r.out, "Aufgabe,Wort,Antwort\r\np,w,a\r\n");
}

TEST_F(CommandLineTest, ExportSaysWhichEntriesWouldNotComeBack) {
  // Catches an export that promises a round trip it cannot keep: an empty
  // prompt would get a default, a trailing blank would be trimmed.
  const Result r = Liste({"export", Put("a.dta", "p|w#a\r\nq|v#b \r\nhallo\r\n")});
  EXPECT_EQ(r.status, EXIT_SOMETHING_LOST);
  EXPECT_NE(r.err.find("a.dta:2: kommt beim Import nicht unverändert zurück"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("a.dta:3: kommt beim Import nicht unverändert zurück: Aufgabe ist leer"),
            std::string::npos)
      << r.err;
}

}  // namespace
