// Converts a 255 x 255 noise picture into an uncompressed table file, as one whole process,
// for timing against other tools: noise-table OUTPUT
#include <cstdio>

#include "table/ConvertPicture.h"
#include "tests/support/FakePicture.h"

int main(int argc, char** argv) {
  using namespace quillark;
  if (argc != 2) {
    std::fprintf(stderr, "usage: noise-table OUTPUT\n");
    return 2;
  }
  testing::FakePicture picture(testing::NoiseRaster(255, 255));
  TextFile file;
  try {
    ConvertPicture(picture, file, {"noise.bmp", argv[1], "noise", false, 255, 255});
  } catch (const Exception& error) {
    std::fprintf(stderr, "noise-table: %s\n", error.Message().c_str());
    return 1;
  }
  return 0;
}
