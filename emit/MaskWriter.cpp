#include "emit/MaskWriter.h"

#include "emit/ByteArrayWriter.h"
#include "emit/TableHeader.h"

namespace quillark {

void WriteMask(TextFile& file, std::string_view arrayName, const std::vector<uint8_t>& bytes) {
  file.WriteLine();
  ByteArrayWriter mask(file, MaskArrayName(arrayName), "Mask: 1 bit a pixel, 1 = opaque");
  mask.TakeBytes(bytes.data(), bytes.size());
  mask.Close();
}

}  // namespace quillark
