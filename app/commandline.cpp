// Zebrolin's command line: `zebrolin [DATEI.dta]`, `--help`, `--version`.
#include "commandline.h"

#include "version.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

namespace {

constexpr const char* USAGE = "Aufruf: zebrolin [DATEI.dta]\n";

constexpr const char* HELP =
    "Aufruf: zebrolin [DATEI.dta]\n"
    "Zebrolin, ein Wortquiz als Fußballspiel gegen den Computer.\n"
    "Mit einer Wortdatei startet das Spiel mit ihr geladen, wie nach „Laden“.\n"
    "\n"
    "  -h, --help     diese Hilfe zeigen\n"
    "      --version  die Version zeigen\n";

// The file name's bytes as given, which need not be text in the locale's
// encoding: the one argument that is not an option (or follows "--").
std::string RawFileArgument(int argc, char** argv) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
      return argument;
    }
  }
  return std::string();
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version(QStringLiteral("version"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addPositionalArgument(QStringLiteral("datei"), QString());

  CommandLine line;
  if (!parser.parse(arguments)) {
    line.action = CommandLine::Action::UsageError;
    const QStringList unknown = parser.unknownOptionNames();
    // Qt names an unknown option without its dashes.
    const std::string name = unknown.isEmpty() ? std::string() : unknown.front().toStdString();
    const std::string dashes = name.size() == 1 ? "-" : "--";
    line.error =
        unknown.isEmpty() ? parser.errorText().toStdString() : "unbekannte Option „" + dashes + name + "“";
  } else if (parser.isSet(help)) {
    line.action = CommandLine::Action::Help;
  } else if (parser.isSet(version)) {
    line.action = CommandLine::Action::Version;
  } else if (parser.positionalArguments().size() > 1) {
    line.action = CommandLine::Action::UsageError;
    line.error = "nur eine Wortdatei auf einmal";
  } else if (!parser.positionalArguments().isEmpty()) {
    line.file = RawFileArgument(argc, argv);
  }
  return line;
}

int AnswerCommandLine(const CommandLine& line) {
  switch (line.action) {
    case CommandLine::Action::Help: std::fputs(HELP, stdout); return 0;
    case CommandLine::Action::Version: std::printf("zebrolin %s\n", ZEBROLIN_VERSION); return 0;
    case CommandLine::Action::UsageError:
      std::fprintf(stderr, "zebrolin: %s\n%s„zebrolin --help“ zeigt mehr.\n", line.error.c_str(), USAGE);
      return 2;
    case CommandLine::Action::Play: return 0;
  }
  return 0;
}
