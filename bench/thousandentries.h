// SPDX-License-Identifier: GPL-3.0-or-later
// The KVTML list of 1000 entries in two languages that the import and load
// benchmarks read, the same as bench/liste.sh writes.
#pragma once

#include <string>

inline std::string ThousandEntryKvtml() {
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
