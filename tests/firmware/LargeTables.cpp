// Writes the plain and the compressed table (arrays `plain` and `compressed`) of a made-up
// WIDTH x HEIGHT picture that starts with a run of LONG_RUN pixels:
//   large-tables WIDTH HEIGHT LONG_RUN PLAIN_OUT COMPRESSED_OUT
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "formats/Formats.h"
#include "io/Exception.h"
#include "tests/firmware/MadeTable.h"
#include "tests/support/FormatNamed.h"

int main(int argc, char** argv) {
  using namespace quillark;
  if (argc != 6) {
    std::fprintf(stderr, "usage: large-tables WIDTH HEIGHT LONG_RUN PLAIN_OUT COMPRESSED_OUT\n");
    return 2;
  }
  try {
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
    try {
      CheckSize(testing::FormatNamed("rgb565"), {width, height});
    } catch (const EConversionRefused&) {
      std::fprintf(stderr, "large-tables: no table holds %dx%d pixels\n", width, height);
      return 2;
    }
    const auto pixels = testing::MadePixels(static_cast<uint32_t>(width * height),
                                            static_cast<uint32_t>(std::atol(argv[3])));
    testing::WriteMadeTable(argv[4], "plain", {width, height, false}, pixels);
    testing::WriteMadeTable(argv[5], "compressed", {width, height, true}, pixels);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "large-tables: %s\n", error.what());
    return 1;
  }
  return 0;
}
