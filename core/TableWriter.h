#pragma once

#include <cstdint>
#include <string_view>

#include "core/PixelWord.h"
#include "platform/TextFile.h"

namespace quillark {

// Writes one table as C source: the declaration, the size word, the body eight words a line
// and the closing, with CR LF line ends, to a text file that has been assigned its name.
// Calling order: OpenTable, WriteWord..., CloseTable.
class TableWriter {
 public:
  explicit TableWriter(TextFile& file) : file_(file) {}

  // Creates the file and writes the declaration, the brace and the size word.
  void OpenTable(std::string_view arrayName, bool compressed, int width, int height);
  void WriteWord(PixelWord word) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char* text = next_;
    text[0] = '0';
    text[1] = 'x';
    text[2] = kDigits[word >> 12];
    text[3] = kDigits[(word >> 8) & 0xF];
    text[4] = kDigits[(word >> 4) & 0xF];
    text[5] = kDigits[word & 0xF];
    text[6] = ',';
    next_ = text + kWordLength;
    if (next_ == lineEnd_) EndLine();
  }
  void CloseTable();

 private:
  static constexpr int kWordsPerLine = 8;
  static constexpr int kWordLength = 7;  // "0xABCD,"
  static constexpr int kLineLength = kWordsPerLine * kWordLength + 2;
  static constexpr int kLinesAtOnce = 64;

  // Ends the body line just filled, handing the lines formed so far to the file when the
  // block is full.
  void EndLine();

  TextFile& file_;
  // Body lines being formed; they go to the file a block at a time.
  char lines_[kLinesAtOnce * kLineLength];
  char* next_ = lines_;
  char* lineEnd_ = lines_ + kWordsPerLine * kWordLength;
};

}  // namespace quillark
