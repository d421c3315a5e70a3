// What a command has to say about one place in a file: the line, counted as
// editors count them, or 0 when it concerns the file as a whole.
#pragma once

#include <string>

struct Note {
  int line = 0;
  std::string text;
};
