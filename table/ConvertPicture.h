#pragma once

#include <cstdint>
#include <string>

#include "io/Exception.h"
#include "io/TextFile.h"
#include "picture/ColourSource.h"

namespace quillark {

// A picture that no table can describe, an array name that does not compile, or a table that
// would overwrite its own picture.
class EConversionRefused : public Exception {
 public:
  using Exception::Exception;
};

struct ConversionRequest {
  std::string picturePath;
  std::string outputPath;  // "-" for standard output
  std::string arrayName;
  bool compressed = true;
  int width = 0;
  int height = 0;
};

// Converts the picture drawn at the surface's top-left corner into a table file and returns
// the table's length in words, size word included. Refuses before writing anything when the
// picture does not fit a table, the array name does not compile or the output is the picture
// itself (standard output included); a failure while writing leaves any earlier file of that
// name as it was.
uint32_t ConvertPicture(const ColourSource& surface, TextFile& file,
                        const ConversionRequest& request);

}  // namespace quillark
