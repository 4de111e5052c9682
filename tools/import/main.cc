// kalimora-import: builds QURAN.DAT from a published translation (see
// tools/import/import_command.h).

#include <iostream>
#include <string>
#include <vector>

#include "tools/import/import_command.h"

int main(int argc, char** argv) {
  return importer::RunImport(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
