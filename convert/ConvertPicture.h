#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "format/Dither.h"
#include "format/IndexFormat.h"
#include "format/LevelFormat.h"
#include "io/TextFile.h"
#include "picture/Graphic.h"
#include "io/Exception.h"
#include "format/PixelWord.h"
#include "format/TableWordSink.h"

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
  // Null for a table of RGB565 words. Else the level format of the byte array that
  // ConvertLevelPicture writes, its levels chosen with `dither`, `threshold` and `invert`
  // (LevelQuantiser.h); `compressed`, `swapBytes` and `extended` do not count for it.
  const LevelFormat* format = nullptr;
  int threshold = 128;
  bool invert = false;
  // Null unless the table is one of indices (ConvertIndexedPicture), into its palette written
  // before it when the format has one, chosen with `dither`; `swapBytes` applies to the
  // palette, and `compressed` and `extended` do not count.
  const IndexFormat* indexFormat = nullptr;
};

// What an index table holds, for its report and its preview.
struct IndexedTable {
  std::vector<PixelWord> palette;  // as the colours show, before --swap-bytes; empty for rgb332
  bool keepBytes = false;          // whether to fill `bytes`
  std::vector<uint8_t> bytes;      // the table's bytes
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

// The same for a level table (request.format): "const uint8_t NAME[] PROGMEM", the format and
// size in its comment, the bytes in the table's style, and its header's facts; returns its
// length in bytes. Pixels the reader does not hand over are white. When `bytes` is given it
// receives the table's bytes.
size_t ConvertLevelPicture(TGraphic& picture, TextFile& file, const ConversionRequest& request,
                           std::vector<uint8_t>* bytes = nullptr);

// The same for an index table (request.indexFormat): the palette, written first as
// "const uint16_t NAME_palette[] PROGMEM", is the one the picture's file holds
// (TGraphic::FilePalette), in its order, when it has no more entries than the format (white
// after them when the table shows white past the picture); otherwise a first pass over the rows
// chooses it (ChoosePalette). A second pass writes the indices as "const uint8_t NAME[]
// PROGMEM". A picture's own colours, and a file's palette, are not dithered. Returns the indices'
// length in bytes; `table` receives the palette, and the bytes when it asks for them.
size_t ConvertIndexedPicture(TGraphic& picture, TextFile& file, const ConversionRequest& request,
                             IndexedTable& table);

}  // namespace quillark
