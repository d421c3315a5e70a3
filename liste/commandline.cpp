// The command line: a command word, then its options and files, in the
// manner of GNU tools (long options with "=" or a separate value, unique
// abbreviations of long options, "--" ending the options). Help, version
// and every message are German.
#include "commands.h"
#include "version.h"

#include <QCommandLineParser>
#include <QFile>

#include <map>

namespace {

constexpr char GENERAL_HELP[] =
    "Aufruf: zebrolin-liste BEFEHL [OPTIONEN] DATEI…\n"
    "Prüft, macht und exportiert Wortdateien für Zebrolin.\n"
    "\n"
    "Befehle:\n"
    "  test DATEI…                    sagt, was das Spiel aus jeder Datei liest und wo\n"
    "                                 es anders liest, als die Datei es zu sagen scheint\n"
    "  import QUELLE… -o ZIEL.dta     macht eine Wortdatei aus CSV-, Tabulator- oder\n"
    "                                 KVTML-Dateien\n"
    "  export DATEI.dta [-o DATEI.csv]\n"
    "                                 schreibt die Einträge als CSV zum Bearbeiten in\n"
    "                                 einer Tabellenkalkulation\n"
    "\n"
    "Optionen:\n"
    "  -h, --help                     zeigt diese Hilfe und endet\n"
    "      --version                  zeigt die Version und endet\n"
    "\n"
    "„zebrolin-liste BEFEHL --help“ beschreibt einen Befehl genauer.\n"
    "\n"
    "Rückgabewert: 0, wenn alles gut ist; 1, wenn die Arbeit getan ist, aber etwas\n"
    "verloren, gekürzt oder nicht wie geschrieben ist; 2, wenn sie sich nicht tun ließ.\n";

constexpr char TEST_HELP[] =
    "Aufruf: zebrolin-liste test DATEI…\n"
    "Liest jede Wortdatei genau so, wie das Spiel sie liest, und sagt, in welcher\n"
    "Kodierung es sie zeigt, wie viele Einträge es findet und an welcher Stelle es\n"
    "anders liest, als die Datei es zu sagen scheint: Zeilenenden ohne CR LF, fehlende\n"
    "oder vertauschte „|“ und „#“, zu lange Felder, Bytes nach den ersten 4096,\n"
    "Einträge nach dem tausendsten, NUL-Bytes, eine Byte-Order-Markierung, leere\n"
    "Aufgaben. Jede Stelle steht als „DATEI:ZEILE: …“ da.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help                     zeigt diese Hilfe und endet\n"
    "\n"
    "Rückgabewert: 0, wenn das Spiel jede Zeile so liest, wie sie geschrieben ist;\n"
    "1, wenn nicht; 2, wenn eine Datei sich nicht lesen ließ.\n";

constexpr char IMPORT_HELP[] =
    "Aufruf: zebrolin-liste import [OPTIONEN] QUELLE… -o ZIEL.dta\n"
    "Macht aus den Quellen eine Wortdatei. Quellen sind CSV (.csv, Komma oder\n"
    "Semikolon; Spalten Wort, Antwort und Aufgabe oder eine Kopfzeile aus diesen\n"
    "Namen), Text mit Tabulatoren (.txt, .tsv, auch die Textexporte von\n"
    "Karteikarten-Programmen) und KVTML (.kvtml, Versionen 1 und 2).\n"
    "\n"
    "Optionen:\n"
    "  -o, --ausgabe=ZIEL.dta         die Wortdatei; passen die Einträge nicht in 4096\n"
    "                                 Bytes, entstehen ZIEL-1.dta, ZIEL-2.dta, …\n"
    "      --aufgabe=TEXT             die Aufgabe für Einträge ohne eigene\n"
    "      --von=SPRACHE              KVTML: die Sprache des Wortes (Locale oder Name)\n"
    "      --nach=SPRACHE             KVTML: die Sprache der Antwort (Locale oder Name)\n"
    "      --cp850                    schreibt Codepage 850 statt UTF-8, für alte Rechner\n"
    "  -h, --help                     zeigt diese Hilfe und endet\n"
    "\n"
    "Was sich nicht schreiben lässt („|“, „#“, Zeilenumbrüche, Zeichen, die es in\n"
    "Codepage 850 nicht gibt), wird mit seiner Zeile gemeldet und übersprungen; zu\n"
    "lange Texte werden gekürzt und gemeldet. Jede geschriebene Datei wird mit dem\n"
    "Lesen des Spiels geprüft.\n"
    "\n"
    "Rückgabewert: 0, wenn alles wie geschrieben übernommen ist; 1, wenn etwas\n"
    "übersprungen oder gekürzt wurde; 2, wenn nichts geschrieben werden konnte.\n";

constexpr char EXPORT_HELP[] =
    "Aufruf: zebrolin-liste export DATEI.dta [-o DATEI.csv]\n"
    "Schreibt die Einträge, die das Spiel aus DATEI.dta liest, als CSV (UTF-8, Komma,\n"
    "Kopfzeile Aufgabe,Wort,Antwort) zum Bearbeiten in einer Tabellenkalkulation.\n"
    "Ein späteres „import“ der CSV-Datei gibt dieselben Einträge zurück; wo nicht,\n"
    "wird es gemeldet.\n"
    "\n"
    "Optionen:\n"
    "  -o, --ausgabe=DATEI.csv        schreibt in diese Datei (mit Byte-Order-Markierung,\n"
    "                                 damit Tabellenkalkulationen die Umlaute richtig\n"
    "                                 zeigen) statt auf die Standardausgabe\n"
    "  -h, --help                     zeigt diese Hilfe und endet\n"
    "\n"
    "Rückgabewert: 0, wenn alles gut ist; 1, wenn ein Eintrag beim Import nicht\n"
    "unverändert zurückkäme; 2, wenn die Datei sich nicht lesen ließ.\n";

std::string Bytes(const QString& s) { return QFile::encodeName(s).toStdString(); }

int UsageError(Streams io, const std::string& command, const std::string& text) {
  io.err << PROGRAM_NAME << (command.empty() ? "" : " " + command) << ": " << text << "\n"
         << "Mehr mit „" << PROGRAM_NAME << (command.empty() ? "" : " " + command) << " --help“.\n";
  return EXIT_NOT_DONE;
}

struct Command {
  const char* name;
  const char* help;
  std::vector<QCommandLineOption> options;
};

QCommandLineOption HelpOption() { return QCommandLineOption(QStringList{"h", "help"}); }
QCommandLineOption OutputOption() { return QCommandLineOption(QStringList{"o", "ausgabe"}, "", "DATEI"); }

std::vector<Command> Commands() {
  return {
      {"test", TEST_HELP, {HelpOption()}},
      {"import",
       IMPORT_HELP,
       {HelpOption(), OutputOption(), QCommandLineOption(QStringList{"aufgabe"}, "", "TEXT"),
        QCommandLineOption(QStringList{"von"}, "", "SPRACHE"),
        QCommandLineOption(QStringList{"nach"}, "", "SPRACHE"), QCommandLineOption(QStringList{"cp850"})}},
      {"export", EXPORT_HELP, {HelpOption(), OutputOption()}},
  };
}

// Turns unique abbreviations of long options ("--aus" for "--ausgabe")
// into their full names, as GNU getopt does; an ambiguous one is an error.
bool ExpandAbbreviations(QStringList& args, const std::vector<QCommandLineOption>& options,
                         std::string& error) {
  for (QString& arg : args) {
    if (arg == "--") break;
    if (!arg.startsWith("--")) continue;
    const qsizetype eq = arg.indexOf('=');
    const QString name = arg.mid(2, eq < 0 ? -1 : eq - 2);
    QStringList matches;
    bool exact = false;
    for (const QCommandLineOption& o : options) {
      for (const QString& n : o.names()) {
        if (n.size() < 2) continue;
        if (n == name) exact = true;
        if (n.startsWith(name)) matches << n;
      }
    }
    if (exact || matches.isEmpty()) continue;
    if (matches.size() > 1) {
      error = "„--" + Bytes(name) + "“ ist mehrdeutig (--" + Bytes(matches.join(", --")) + ")";
      return false;
    }
    arg = "--" + matches[0] + (eq < 0 ? QString() : arg.mid(eq));
  }
  return true;
}

// The parser's own words for a failed parse, in German.
std::string ParseError(const QCommandLineParser& parser) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    const QString first = unknown[0];
    return "unbekannte Option „" + std::string(first.size() == 1 ? "-" : "--") + Bytes(first) + "“";
  }
  const QString text = parser.errorText();
  const qsizetype open = text.indexOf('\'');
  const qsizetype close = text.lastIndexOf('\'');
  const std::string name = open >= 0 && close > open ? Bytes(text.mid(open + 1, close - open - 1)) : "";
  if (text.startsWith("Missing value")) return "zu „" + name + "“ fehlt der Wert";
  if (text.startsWith("Unexpected value")) return "„" + name + "“ nimmt keinen Wert";
  return Bytes(text);
}

int RunCommand(const Command& command, QStringList args, Streams io) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
  for (const QCommandLineOption& o : command.options) parser.addOption(o);
  std::string error;
  if (!ExpandAbbreviations(args, command.options, error)) return UsageError(io, command.name, error);
  if (!parser.parse(args)) return UsageError(io, command.name, ParseError(parser));
  if (parser.isSet("help")) {
    io.out << command.help;
    return EXIT_ALL_WELL;
  }
  std::vector<std::string> files;
  for (const QString& f : parser.positionalArguments()) files.push_back(Bytes(f));
  const std::string name = command.name;
  if (name == "test") {
    if (files.empty()) return UsageError(io, name, "keine Datei angegeben");
    return TestCommand(files, io);
  }
  const std::string output = parser.isSet("ausgabe") ? Bytes(parser.value("ausgabe")) : "";
  if (parser.isSet("ausgabe") && output.empty()) return UsageError(io, name, "-o braucht einen Dateinamen");
  if (name == "export") {
    if (files.size() != 1)
      return UsageError(io, name, files.empty() ? "keine Datei angegeben" : "nur eine Datei, bitte");
    return ExportCommand(files[0], output, io);
  }
  ImportRequest request;
  request.sources = files;
  request.target = output;
  request.prompt = parser.value("aufgabe").toStdString();
  request.languages = {parser.value("von").toStdString(), parser.value("nach").toStdString()};
  request.cp850 = parser.isSet("cp850");
  if (files.empty()) return UsageError(io, name, "keine Quelle angegeben");
  if (output.empty()) return UsageError(io, name, "das Ziel fehlt: -o ZIEL.dta");
  if (parser.isSet("aufgabe") && request.prompt.empty())
    return UsageError(io, name, "--aufgabe braucht einen Text");
  return ImportCommand(request, io);
}

}  // namespace

int RunCommandLine(const QStringList& arguments, Streams io) {
  const QStringList args = arguments.mid(1);
  if (args.isEmpty()) return UsageError(io, "", "kein Befehl angegeben (test, import oder export)");
  const QString first = args[0];
  if (first == "-h" || first == "--help") {
    io.out << GENERAL_HELP;
    return EXIT_ALL_WELL;
  }
  if (first == "--version") {
    io.out << PROGRAM_NAME << " (Zebrolin) " << ZEBROLIN_VERSION << "\n";
    return EXIT_ALL_WELL;
  }
  for (const Command& command : Commands()) {
    if (first == command.name) return RunCommand(command, QStringList{arguments[0]} + args.mid(1), io);
  }
  if (first.startsWith('-')) return UsageError(io, "", "unbekannte Option „" + Bytes(first) + "“");
  return UsageError(io, "", "unbekannter Befehl „" + Bytes(first) + "“ (test, import oder export)");
}
