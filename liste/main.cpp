// SPDX-License-Identifier: GPL-3.0-or-later
// zebrolin-liste, the command-line companion for Zebrolin's word files.
#include "commands.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <iostream>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  // Qt's own messages (those of the XML reader, of file errors) in German,
  // when the translations are installed.
  QTranslator qtMessages;
  if (qtMessages.load(QLocale(QLocale::German), "qtbase", "_",
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qtMessages);
  return RunCommandLine(QCoreApplication::arguments(), {std::cout, std::cerr});
}
