#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "format/IndexFormat.h"
#include "format/LevelFormat.h"
#include "io/Exception.h"
#include "io/TextFile.h"

namespace quillark {

// What a table's header tells the firmware about it.
struct TableFacts {
  std::string_view pictureName;  // the picture's file name, without its folder
  std::string_view arrayName;
  int width = 0;
  int height = 0;
  uint32_t words = 0;  // the table's length, header words included
  bool compressed = true;
  bool swapBytes = false;
  bool mask = false;   // the table's file also defines the mask array
  int firstPixel = 1;  // the index of the first pixel word: the length of the table's header
  // Null for a table of RGB565 words; else the level format of an array of `bytes` bytes, for
  // which `words`, `compressed`, `swapBytes` and `firstPixel` do not count.
  const LevelFormat* format = nullptr;
  size_t bytes = 0;
  // Else, when not null, the index format of an array of `bytes` bytes, after a palette of
  // `colours` RGB565 words when the format has one, whose bytes `swapBytes` says are
  // exchanged.
  const IndexFormat* indexFormat = nullptr;
  size_t colours = 0;
};

// Writing a table's header failed, as the EInOutError says; Path() is the header's.
class EHeaderFailed : public EInOutError {
 public:
  EHeaderFailed(const EInOutError& error, std::string path)
      : EInOutError(error), path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// The header's path: the table's, its last extension replaced by ".h".
std::string HeaderPath(std::string_view tablePath);
// The array that holds a table's transparency mask: logo_mask.
std::string MaskArrayName(std::string_view arrayName);
// The header's include guard, which its macros share the beginning of: LOGO_H, LOGO_WIDTH.
std::string HeaderGuard(std::string_view arrayName);
// Whether an #include "..." line can name the file: no quotation mark, backslash or control
// character.
bool CanInclude(std::string_view fileName);

// Refuses with EConversionRefused an array whose header's macros (NAME_WIDTH, ...) would
// redefine a standard one or a firmware header's guard: an array "size" would make SIZE_WIDTH,
// which <stdint.h> defines, and "quillark_table" the guard of quillark_table.h.
void CheckHeaderMacros(std::string_view arrayName);

// Creates the header and writes it with CR LF line ends: an include guard, the table's size,
#include "format/LevelFormat.h"
#include "io/Exception.h"
void WriteTableHeader(TextFile& file, const TableFacts& facts);

}  // namespace quillark
