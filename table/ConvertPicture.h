#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "io/TextFile.h"
#include "picture/AlphaPlane.h"
#include "picture/ColourSource.h"
#include "table/ConversionRefused.h"
#include "table/Dither.h"
#include "table/PixelWord.h"

namespace quillark {

struct ConversionRequest {
  std::string picturePath;
  std::string outputPath;  // "-" for standard output
  std::string arrayName;
  bool compressed = true;
  int width = 0;
  int height = 0;
  bool header = false;  // a header beside the table (HeaderPath), which the table includes
  // Pixel words with their bytes exchanged; the size word and the run counts stay as they are.
  bool swapBytes = false;
  bool mask = false;  // the mask array after the table, in the same file; the header declares it
  Dither dither = Dither::None;
};

// Refuses with EConversionRefused to write the `what` (table, header, ...) at `path` over the
// `otherWhat` at `otherPath`: the same name, or the same place through links, whether or not
// their targets exist yet.
void CheckNotOverwriting(const std::string& what, const std::string& path,
                         const std::string& otherWhat, const std::string& otherPath);

// Converts the picture drawn at the surface's top-left corner into a table file, and its
// header when asked, and returns the table's length in words, size word included. Refuses
// before writing anything when the picture does not fit a table, the array name does not
// compile, an output is the picture itself (standard output included) or a header cannot be
// written for it; a failure while writing leaves the earlier files of those names as they
// were; a header that fails raises EHeaderFailed. When `words` is given it receives the table's
// words as written, size word first. The mask, when asked for, comes from `alpha` (an empty plane:
// every pixel opaque).
uint32_t ConvertPicture(const ColourSource& surface, TextFile& file,
                        const ConversionRequest& request, std::vector<PixelWord>* words = nullptr,
                        const AlphaPlane& alpha = {});

}  // namespace quillark
