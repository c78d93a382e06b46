/*
 * Writes a picture as the text of a C array. OpenTable writes the opening lines and points the
 * line buffer at its start, so it must come before EndLine and CloseTable. EndLine passes the
 * buffer on when it is full, and CloseTable writes the remainder and the closing brace.
 */
#include "core/TableWriter.h"

#include <string>

namespace quillark {
namespace {

// Upper-case hex with at least `digits` digits; nothing is ever cut.
std::string Hex(uint32_t value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  // Padding and long values share this loop: 10 with two digits gives "0A", while 320 gives "140".
  while (value != 0 || digits > 0) {
    text.insert(text.begin(), kDigits[value & 0xF]);
    value >>= 4;
    --digits;
  }
  return text;
}

}  // namespace

void TableWriter::OpenTable(std::string_view header, std::string_view arrayName, bool compressed,
                            int width, int height) {
  file_.Rewrite();
  if (!header.empty()) {
    file_.Write("#include \"");
    file_.Write(header);
    file_.WriteLine("\"");
  }
  file_.Write("const uint16_t ");
  file_.Write(arrayName);
  file_.Write("[] PROGMEM =");
  file_.WriteLine(compressed ? "  //Compressed picture" : "  //Uncompressed picture");
  file_.WriteLine("{");
  // Width and height form one word: a 16 x 8 picture gives 0x1008.
  file_.Write("0x");
  file_.Write(Hex(static_cast<uint32_t>(width), 2));
  file_.Write(Hex(static_cast<uint32_t>(height), 2));
  file_.WriteLine(",  //Width (MSB)& Height (LSB)");
  next_ = lines_;
  lineEnd_ = lines_ + kWordsPerLine * kWordLength;
}

void TableWriter::EndLine() {
  next_[0] = '\r';
  next_[1] = '\n';
  next_ += 2;
  // The test is for equality, so the buffer's end has to coincide with the end of a line.
  if (next_ == lines_ + sizeof lines_) {
    file_.Write({lines_, sizeof lines_});
    next_ = lines_;
  }
  lineEnd_ = next_ + kWordsPerLine * kWordLength;
}

void TableWriter::CloseTable() {
  file_.Write({lines_, static_cast<size_t>(next_ - lines_)});
  file_.WriteLine("};");
  file_.Finish();
}

}  // namespace quillark
