// Reads any bytes as a palette file: either it is refused with EPaletteFile, or it holds at
// least one colour, 0x00BBGGRR, and keeps the first of them up to the most any format indexes.
#include <cstdint>
#include <cstdlib>

#include "formats/PaletteFile.h"
#include "tests/fuzz/FuzzInputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillark;
  static fuzzing::FuzzInputFile file;
  try {
    const PaletteColours palette = ReadPaletteFile(file.Hold(data, size));
    if (palette.count == 0 ||
        palette.colours.size() != std::min(palette.count, kMostPaletteColours))
      std::abort();
    for (const uint32_t colour : palette.colours)
      if (colour > 0xFFFFFF) std::abort();
  } catch (const EPaletteFile&) {
  }
  return 0;
}
