/*
 * Declares the mask array below what the file already holds, then passes its bytes to HexLines in
 * blocks copied into DataUnits.
 */
#include "emit/MaskWriter.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "cnames/DerivedNames.h"
#include "emit/HexLines.h"

namespace quillark {

void WriteMask(TextFile& file, std::string_view arrayName, const std::vector<uint8_t>& bytes) {
  file.WriteLine();
  file.Write("const uint8_t ");
  file.Write(MaskArrayName(arrayName));
  file.WriteLine("[] PROGMEM =  //Mask: 1 bit a pixel, 1 = opaque");
  file.WriteLine("{");
  HexLines lines(file, kByteLines);
  DataUnit units[4096];
  // A mask of 10000 bytes goes in blocks of 4096, 4096 and 1808; an empty one skips straight to
  // Close.
  for (size_t start = 0; start < bytes.size(); start += std::size(units)) {
    const size_t count = std::min(std::size(units), bytes.size() - start);
    std::copy_n(bytes.begin() + static_cast<ptrdiff_t>(start), count, units);
    lines.Take(units, count);
  }
  lines.Close();
}

}  // namespace quillark
