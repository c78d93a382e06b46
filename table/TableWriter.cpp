/*
 * Prints a table as C source through a line buffer: OpenTable writes the declaration and size word
 * and resets the buffer, EndLine empties it when full, and CloseTable writes out the rest, so they
 * must run in that order.
 */
#include "table/TableWriter.h"

namespace quillark {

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
  char sizeWord[kWordLength - 1];
  // A 16 x 32 picture gives 0x1020; each side must fit one byte.
  FormatWord(static_cast<PixelWord>(width << 8 | height), sizeWord);
  file_.Write({sizeWord, sizeof sizeWord});
  file_.WriteLine(",  //Width (MSB)& Height (LSB)");
  next_ = lines_;
  lineEnd_ = lines_ + kWordsPerLine * kWordLength;
}

void TableWriter::EndLine() {
  next_[0] = '\r';
  next_[1] = '\n';
  next_ += 2;
  // Equality works only while lines_ holds a whole number of full lines.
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
