#pragma once

#include <cstdint>
#include <string_view>

#include "core/PixelWord.h"
#include "platform/TextFile.h"

namespace quillark {

// Writes one table as C source: the declaration, the size word, the body eight words a line
// and the closing, with CR LF line ends, to a text file that has been assigned its name.
// Calling order: OpenTable, WriteWord..., CloseTable.
class TableWriter final : public WordSink {
 public:
  explicit TableWriter(TextFile& file) : file_(file) {}

  // Creates the file and writes the declaration, the brace and the size word.
  void OpenTable(std::string_view arrayName, bool compressed, int width, int height);
  void WriteWord(PixelWord word) override;
  void CloseTable();

 private:
  static constexpr int kWordsPerLine = 8;
  static constexpr int kWordLength = 7;  // "0xABCD,"

  TextFile& file_;
  // The body line being formed; it goes to the file whole.
  char line_[kWordsPerLine * kWordLength + 2];
  int wordsInLine_ = 0;
};

}  // namespace quillark
