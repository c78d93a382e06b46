#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "format/Dither.h"
#include "io/TextFile.h"
#include "format/LvglFormat.h"
#include "picture/Colour.h"

namespace quillark {

struct LvglRequest {
  std::string picturePath;
  std::string outputPath;  // "-" for standard output
  std::string arrayName;
  const LvglFormat* format = nullptr;
  bool swapBytes = false;  // for the 16-bit colour formats only
  Dither dither = Dither::None;
  uint32_t background = kWhite;  // for the formats without alpha
};

struct LvglResult {
  int width = 0;
  int height = 0;
  size_t bytes = 0;     // the image's data
  std::string warning;  // the reader's, empty when it had none
};

// Reads the whole picture and writes it as an LVGL image into `file`. Refuses with
// EConversionRefused, before writing anything, an array name that does not compile, an output
// that is the picture itself and a picture whose size the version's image header cannot hold.
LvglResult ConvertToLvgl(const LvglRequest& request, TextFile& file);

}  // namespace quillark
