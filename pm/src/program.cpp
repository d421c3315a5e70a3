// What the program told the layer about itself, and the resource module a
// null module handle names.
#include "pmwindow.h"

namespace {
PmProgram program;
}  // namespace

void SetProgram(const PmProgram& given) { program = given; }

const PmProgram& Program() { return program; }

const ResourceModule& ModuleOf(HMODULE resources) {
  static const ResourceModule none;
  if (resources) return *resources;
  return program.resources ? *program.resources : none;
}
