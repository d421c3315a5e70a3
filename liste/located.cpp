// Messages placed in a file, as compilers write them.
#include "commands.h"

std::string Located(const std::string& file, int line, const std::string& text) {
  if (line <= 0) return file + ": " + text;
  return file + ":" + std::to_string(line) + ": " + text;
}
