#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "io/TextFile.h"
#include "picture/Graphic.h"
#include "table/ConversionRefused.h"
#include "table/Dither.h"
#include "table/PixelWord.h"
#include "table/TableWordSink.h"

namespace quillark {

struct ConversionRequest {
  std::string picturePath;
  std::string outputPath;  // "-" for standard output
  std::string arrayName;
  bool compressed = true;
  // The table's size, that of the picture as its header gave it (TableWalk says how rows the
  // reader hands over otherwise are fitted to it).
  int width = 0;
  int height = 0;
  bool header = false;  // a header beside the table (HeaderPath), which the table includes
  // Pixel words with their bytes exchanged; the header words and the run counts stay as they are.
  bool swapBytes = false;
  bool mask = false;  // the mask array after the table, in the same file; the header declares it
  Dither dither = Dither::None;
  // The extended header whatever the size; a side above 255 pixels always has it.
  bool extended = false;
};

// Refuses with EConversionRefused to write the `what` (table, header, ...) at `path` over the
// `otherWhat` at `otherPath`: the same name, or the same place through links, whether or not
// their targets exist yet.
void CheckNotOverwriting(const std::string& what, const std::string& path,
                         const std::string& otherWhat, const std::string& otherPath);

// Converts the picture into a table file, and its header when asked, reading its rows once
// through its reader (whose area must hold the table's size) as the table is written, and
// returns the table's length in words, header included. Refuses before writing anything when
// the picture does not fit a table (CheckTableSize), the array name does not compile, an
// output is the picture itself (standard output included) or a header cannot be written for
// it; a failure while reading or writing leaves the earlier files of those names as they
// were, and a header that fails raises EHeaderFailed. When `words` is given it takes the
// table's words as they are written, header first. When `undithered` is given it receives, counted
// in the same pass, the length the table would have compressed without dithering.
uint32_t ConvertPicture(TGraphic& picture, TextFile& file, const ConversionRequest& request,
                        TableWordSink* words = nullptr, uint32_t* undithered = nullptr);

}  // namespace quillark
