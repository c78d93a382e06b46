#include "emit/TableWriter.h"

#include <algorithm>
#include <span>
#include <string>

namespace quillark {

namespace {

std::string FormatComment(const TableLayout& layout) {
  std::string comment = "  //Format: RGB565, ";
  comment += layout.Compressed() ? "compressed" : "plain";
  if (layout.Swapped()) comment += ", swapped";
  return comment;
}

}  // namespace

void TableWriter::OpenTable(std::string_view header, std::string_view arrayName,
                            const TableLayout& layout) {
  file_.Rewrite();
  if (!header.empty()) {
    file_.Write("#include \"");
    file_.Write(header);
    file_.WriteLine("\"");
  }
  file_.Write("const uint16_t ");
  file_.Write(arrayName);
  file_.Write("[] PROGMEM =");
  file_.WriteLine(layout.Compressed() ? "  //Compressed picture" : "  //Uncompressed picture");
  file_.WriteLine("{");
  const std::span<const PixelWord> words = layout.Header();
  if (layout.Extended()) {
    WriteHeaderWord(words[0], "  //Extended header: format, width, height");
    WriteHeaderWord(words[1], FormatComment(layout));
    WriteHeaderWord(words[2], "  //Width");
    WriteHeaderWord(words[3], "  //Height");
  } else {
    WriteHeaderWord(words[0], "  //Width (MSB)& Height (LSB)");
  }
  next_ = lines_;
  lineEnd_ = lines_ + kWordsPerLine * kWordLength;
}

void TableWriter::WriteHeaderWord(PixelWord word, std::string_view comment) {
  char text[kWordLength];
  FormatWord(word, text);
  text[kWordLength - 1] = ',';
  file_.Write({text, sizeof text});
  file_.WriteLine(comment);
}

void TableWriter::WriteWords(const PixelWord* words, size_t count) {
  const PixelWord* const end = words + count;
  // Word by word to the end of the line begun, then whole lines while they last.
  while (words != end && next_ != lineEnd_ - kWordsPerLine * kWordLength)
    WriteWord(*words++);
  // Whole lines up to the end of the block at once.
  while (end - words >= kWordsPerLine) {
    const size_t lines = std::min(static_cast<size_t>(end - words) / kWordsPerLine,
                                  static_cast<size_t>(lines_ + kBlockLength - next_) / kLineLength);
    FormatBodyLines(words, lines, next_);
    words += lines * kWordsPerLine;
    next_ += lines * kLineLength;
    NextLine();
  }
  while (words != end)
    WriteWord(*words++);
}

void TableWriter::EndLine() {
  next_[0] = '\r';
  next_[1] = '\n';
  next_ += 2;
  NextLine();
}

void TableWriter::NextLine() {
  if (next_ == lines_ + kBlockLength) {
    file_.Write({lines_, kBlockLength});
    next_ = lines_;
  }
  lineEnd_ = next_ + kWordsPerLine * kWordLength;
}

void TableWriter::CloseTable() {
  file_.Write({lines_, static_cast<size_t>(next_ - lines_)});
  file_.WriteLine("};");
}

}  // namespace quillark
