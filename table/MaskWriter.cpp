#include "table/MaskWriter.h"

#include <algorithm>
#include <vector>

#include "table/ByteArrayWriter.h"
#include "table/TableHeader.h"

namespace quillark {

void WriteMask(TextFile& file, std::string_view arrayName, int width, int height,
               const AlphaPlane& alpha) {
  file.WriteLine();
  ByteArrayWriter mask(file, MaskArrayName(arrayName), "Mask: 1 bit a pixel, 1 = opaque");
  std::vector<uint8_t> row(static_cast<size_t>(width + 7) / 8);
  for (int y = 0; y < height; ++y) {
    std::fill(row.begin(), row.end(), 0);
    for (int x = 0; x < width; ++x) {
      if (alpha.At(x, y) >= kMaskAlpha) row[x >> 3] |= static_cast<uint8_t>(0x80u >> (x & 7));
    }
    mask.TakeBytes(row.data(), row.size());
  }
  mask.Close();
}

}  // namespace quillark
