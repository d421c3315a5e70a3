// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: a command word, then its options and files, in the
// manner of GNU tools (long options with "=" or a separate value, unique
// abbreviations of long options, "--" ending the options). Help, version
// and every message are German.
#include "commands.h"
#include "version.h"

#include <QCommandLineParser>
#include <QFile>

namespace {

constexpr char GENERAL_HELP[] =
    "Aufruf: zebrolin-liste BEFEHL [OPTIONEN] DATEI…\n"
    "Prüft, macht und exportiert Wortdateien für Zebrolin.\n"
    "\n"
    "Befehle:\n"
    "  test DATEI…                    sagt, was das Spiel aus jeder Datei liest und wo\n"
    "                                 es anders liest, als die Datei es zu sagen scheint\n"
    "  import QUELLE… -o ZIEL.dta     macht eine Wortdatei aus CSV-, Tabulator- oder\n"
    "                                 KVTML-Dateien oder repariert eine von Hand\n"
    "                                 geschriebene\n"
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
    "Aufgaben, eine Datei in Windows-1252. Jede Stelle steht als „DATEI:ZEILE: …“\n"
    "da; wo ein import die Datei repariert, nennt test den Befehl dafür.\n"
    "Listen anderer Programme (.kvtml, .csv, .tsv, Karteikarten-Text) und .txt-\n"
    "Wortdateien, die das Spiel selbst liest wie import, beschreibt test so, wie das\n"
    "Spiel sie lädt: wie viele Einträge es nimmt und was es auslässt oder kürzt.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help                     zeigt diese Hilfe und endet\n"
    "\n"
    "Rückgabewert: 0, wenn das Spiel jede Zeile so liest, wie sie geschrieben ist;\n"
    "1, wenn nicht; 2, wenn eine Datei sich nicht lesen ließ.\n";

constexpr char IMPORT_HELP[] =
    "Aufruf: zebrolin-liste import [OPTIONEN] QUELLE… -o ZIEL.dta\n"
    "Macht aus den Quellen eine Wortdatei. Quellen sind:\n"
    "  .csv            Tabulator, Semikolon oder Komma; die Spalten Wort, Antwort\n"
    "                  und Aufgabe, oder eine Kopfzeile, die sie benennt (Vokabel,\n"
    "                  Übersetzung, Bedeutung, Begriff, Erklärung, Aufgabe, Front,\n"
    "                  Back, …) oder zwei Sprachen nennt (Deutsch;Englisch)\n"
    "  .txt, .tsv      Text mit Tabulatoren, auch die Textexporte von\n"
    "                  Karteikarten-Programmen\n"
    "  .kvtml          KVTML, Versionen 1 und 2\n"
    "  .dta, .txt      Wortdateien Aufgabe|Wort#Antwort, wie man sie von Hand\n"
    "                  schreibt; so lassen sie sich auch reparieren\n"
    "\n"
    "Kodierungen: UTF-8 mit oder ohne Byte-Order-Markierung, UTF-16 mit\n"
    "Byte-Order-Markierung, Windows-1252 und Codepage 850.\n"
    "Zeilenenden: CR LF, LF oder CR.\n"
    "\n"
    "Optionen:\n"
    "  -o, --ausgabe=ZIEL.dta         die Wortdatei; passen die Einträge nicht in 4096\n"
    "                                 Bytes, entstehen ZIEL-1.dta, ZIEL-2.dta, …\n"
    "      --aufgabe=TEXT             die Aufgabe für Einträge ohne eigene\n"
    "      --von=SPRACHE              die Sprache des Wortes (Locale oder Name), aus\n"
    "                                 KVTML oder den Sprachen einer Kopfzeile\n"
    "      --nach=SPRACHE             die Sprache der Antwort (Locale oder Name)\n"
    "      --kopfzeile                die erste Zeile einer CSV- oder Tabulator-Datei ist\n"
    "                                 eine Kopfzeile und wird übersprungen, auch wenn\n"
    "                                 dieses Programm ihre Spaltennamen nicht kennt\n"
    "      --keine-kopfzeile          die erste Zeile ist ein Eintrag, auch wenn sie wie\n"
    "                                 eine Kopfzeile aussieht\n"
    "      --cp850                    schreibt Codepage 850 statt UTF-8, für alte Rechner\n"
    "      --teile=ANZAHL             erlaubt so viele Teile; ohne die Option schreibt\n"
    "                                 import höchstens 20, braucht die Liste mehr, nichts\n"
    "  -h, --help                     zeigt diese Hilfe und endet\n"
    "\n"
    "Was sich nicht schreiben lässt („|“, „#“, Zeichen, die es in Codepage 850\n"
    "nicht gibt, eine Antwort, die nicht in ihr Feld passt), wird mit seiner Zeile\n"
    "gemeldet und übersprungen; zu lange Aufgaben und Wörter werden gekürzt und\n"
    "gemeldet, Zeilenumbrüche in einem Feld werden Leerzeichen. Geschrieben wird\n"
    "alles oder nichts: erst wenn jede Datei neben ihrem Ziel vollständig steht und\n"
    "mit dem Lesen des Spiels geprüft ist, ersetzt sie das Ziel.\n"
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
        QCommandLineOption(QStringList{"nach"}, "", "SPRACHE"), QCommandLineOption(QStringList{"kopfzeile"}),
        QCommandLineOption(QStringList{"keine-kopfzeile"}), QCommandLineOption(QStringList{"cp850"}),
        QCommandLineOption(QStringList{"teile"}, "", "ANZAHL")}},
      {"export", EXPORT_HELP, {HelpOption(), OutputOption()}},
  };
}

const QCommandLineOption* FindOption(const std::vector<QCommandLineOption>& options, const QString& name) {
  for (const QCommandLineOption& o : options) {
    if (o.names().contains(name)) return &o;
  }
  return nullptr;
}

// Walks the arguments as the parser will read them, so that the parser
// finds nothing to complain of in its own words, which Qt's translations
// may have made German or not: turns unique abbreviations of long options
// ("--aus" for "--ausgabe") into their full names, as GNU getopt does, and
// finds an ambiguous abbreviation, a missing value and a value given to an
// option that takes none. An option's value is never read as an option.
bool CheckArguments(QStringList& args, const std::vector<QCommandLineOption>& options, std::string& error) {
  for (qsizetype i = 1; i < args.size(); ++i) {
    QString& arg = args[i];
    if (arg == "--") break;
    if (arg.startsWith("--")) {
      const qsizetype eq = arg.indexOf('=');
      QString name = arg.mid(2, eq < 0 ? -1 : eq - 2);
      QStringList matches;
      for (const QCommandLineOption& o : options) {
        for (const QString& n : o.names()) {
          if (n.size() > 1 && n.startsWith(name)) matches << n;
        }
      }
      if (matches.size() > 1 && !matches.contains(name)) {
        error = "„--" + Bytes(name) + "“ ist mehrdeutig (--" + Bytes(matches.join(", --")) + ")";
        return false;
      }
      if (matches.size() == 1) name = matches[0];
      const QCommandLineOption* option = FindOption(options, name);
      if (option == nullptr) continue;  // the parser names it as unknown
      arg = "--" + name + (eq < 0 ? QString() : arg.mid(eq));
      const bool takesValue = !option->valueName().isEmpty();
      if (takesValue && eq < 0 && ++i >= args.size()) {
        error = "zu „--" + Bytes(name) + "“ fehlt der Wert";
        return false;
      }
      if (!takesValue && eq >= 0) {
        error = "„--" + Bytes(name) + "“ nimmt keinen Wert";
        return false;
      }
    } else if (arg.startsWith('-') && arg.size() > 1) {
      // Short options may be run together; one that takes a value takes
      // the rest of the word, or the next argument.
      for (qsizetype k = 1; k < arg.size(); ++k) {
        const QCommandLineOption* option = FindOption(options, arg.mid(k, 1));
        if (option == nullptr || option->valueName().isEmpty()) continue;
        if (k + 1 == arg.size() && ++i >= args.size()) {
          error = "zu „-" + Bytes(arg.mid(k, 1)) + "“ fehlt der Wert";
          return false;
        }
        break;
      }
    }
  }
  return true;
}

// What the parser still refuses: options it does not know.
std::string ParseError(const QCommandLineParser& parser) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    const QString first = unknown[0];
    return "unbekannte Option „" + std::string(first.size() == 1 ? "-" : "--") + Bytes(first) + "“";
  }
  return Bytes(parser.errorText());
}

int RunCommand(const Command& command, QStringList args, Streams io) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
  for (const QCommandLineOption& o : command.options) parser.addOption(o);
  std::string error;
  if (!CheckArguments(args, command.options, error)) return UsageError(io, command.name, error);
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
  if (parser.isSet("kopfzeile") && parser.isSet("keine-kopfzeile"))
    return UsageError(io, name, "--kopfzeile und --keine-kopfzeile schließen einander aus");
  if (parser.isSet("kopfzeile")) request.headerRow = HeaderRow::Header;
  if (parser.isSet("keine-kopfzeile")) request.headerRow = HeaderRow::Entry;
  if (parser.isSet("teile")) {
    bool number = false;
    const qulonglong parts = parser.value("teile").toULongLong(&number);
    if (!number || parts == 0) return UsageError(io, name, "--teile braucht eine Zahl ab 1");
    request.maxParts = static_cast<std::size_t>(parts);
  }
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
