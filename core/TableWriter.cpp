#include "core/TableWriter.h"

#include <string>

namespace quillark {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// Upper-case hex with at least `digits` digits; nothing is ever cut.
std::string Hex(uint32_t value, int digits) {
  std::string text;
  while (value != 0 || digits > 0) {
    text.insert(text.begin(), kDigits[value & 0xF]);
    value >>= 4;
    --digits;
  }
  return text;
}

}  // namespace

void TableWriter::OpenTable(std::string_view arrayName, bool compressed, int width, int height) {
  file_.Rewrite();
  file_.Write("const uint16_t ");
  file_.Write(arrayName);
  file_.Write("[] PROGMEM =");
  file_.WriteLine(compressed ? "  //Compressed picture" : "  //Uncompressed picture");
  file_.WriteLine("{");
  file_.Write("0x");
  file_.Write(Hex(static_cast<uint32_t>(width), 2));
  file_.Write(Hex(static_cast<uint32_t>(height), 2));
  file_.WriteLine(",  //Width (MSB)& Height (LSB)");
  lineCounter_ = 0;
}

void TableWriter::WriteWord(PixelWord word) {
  const char text[] = {'0',
                       'x',
                       kDigits[word >> 12],
                       kDigits[(word >> 8) & 0xF],
                       kDigits[(word >> 4) & 0xF],
                       kDigits[word & 0xF],
                       ','};
  file_.Write({text, sizeof text});
  if (++lineCounter_ % 8 == 0) file_.WriteLine();
}

void TableWriter::CloseTable() {
  file_.WriteLine("};");
  file_.Close();
}

}  // namespace quillark
