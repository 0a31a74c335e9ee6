// Placeholder art: makes sprite sheets of coloured shapes, icons and labels from JSON
// descriptions (see engine/render/ArtGenerator.h).
//   artgen OUTPUT_FOLDER DESCRIPTION.json...
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/ArtGenerator.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: artgen OUTPUT_FOLDER DESCRIPTION.json...\n");
    return 2;
  }
  int failures = 0;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i]);
    if (!in) {
      std::fprintf(stderr, "artgen: cannot read %s\n", argv[i]);
      ++failures;
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!engine::ArtGenerator::GenerateFiles(text.str(), argv[1], error)) {
      std::fprintf(stderr, "artgen: %s: %s\n", argv[i], error.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
