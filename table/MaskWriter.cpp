/*
 * Prints the mask bytes it is given as a C array that follows the table in the same open file,
 * gathering one line of text at a time.
 */
#include "table/MaskWriter.h"

#include <string>

#include "table/TableHeader.h"

namespace quillark {
namespace {

constexpr int kBytesPerLine = 16;

}  // namespace

void WriteMask(TextFile& file, std::string_view arrayName, const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  file.WriteLine();
  file.Write("const uint8_t ");
  file.Write(MaskArrayName(arrayName));
  file.WriteLine("[] PROGMEM =  //Mask: 1 bit a pixel, 1 = opaque");
  file.WriteLine("{");
  std::string line;
  int onLine = 0;
  for (const uint8_t byte : bytes) {
    // The high digit comes first: 0xA5 adds "0xA5,", so a full line is 80 characters.
    line += {'0', 'x', kDigits[byte >> 4], kDigits[byte & 0xF], ','};
    if (++onLine == kBytesPerLine) {
      file.WriteLine(line);
      line.clear();
      onLine = 0;
    }
  }
  file.Write(line);
  file.WriteLine("};");
}

}  // namespace quillark
