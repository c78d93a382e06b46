#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "io/TextFile.h"
#include "emit/BodyLine.h"
#include "format/PixelWord.h"
#include "format/TableLayout.h"

namespace quillark {

// Writes one table as C source: the declaration, the header words (TableLayout) a line each,
// the body eight words a line and the closing, with CR LF line ends, to a text file that has been
// assigned its name. Calling order: OpenTable, WriteWords..., CloseTable, then what follows the
// table, then the file's Finish() and Commit().
class TableWriter {
 public:
  explicit TableWriter(TextFile& file) : file_(file) {}

  // Creates the file and writes the include of the table's header (none when it is empty),
  // the declaration, the brace and the header words with their comments.
  void OpenTable(std::string_view header, std::string_view arrayName, const TableLayout& layout);
  // Writes the next `count` words of the body.
  void WriteWords(const PixelWord* words, size_t count);
  // Writes the rest of the body and the closing line.
  void CloseTable();

 private:
  static constexpr int kWordsPerLine = kBodyLineWords;
  static constexpr int kWordLength = 7;  // "0xABCD,"
  static constexpr int kLineLength = kBodyLineLength;
  static constexpr int kLinesAtOnce = 64;
  static constexpr size_t kBlockLength = kLinesAtOnce * kLineLength;
  // The two upper-case hex digits of every byte.
  static constexpr auto kHexPairs = [] {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::array<std::array<char, 2>, 256> pairs{};
    for (int byte = 0; byte < 256; ++byte)
      pairs[byte] = {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return pairs;
  }();

  // Writes "0x" and the word's four upper-case hex digits.
  static void FormatWord(PixelWord word, char* text) {
    std::memcpy(text, "0x", 2);
    std::memcpy(text + 2, kHexPairs[word >> 8].data(), 2);
    std::memcpy(text + 4, kHexPairs[word & 0xFF].data(), 2);
  }
  void WriteWord(PixelWord word) {
    char* text = next_;
    FormatWord(word, text);
    text[6] = ',';
    next_ = text + kWordLength;
    if (next_ == lineEnd_) EndLine();
  }
  // Ends the body line just filled.
  void EndLine();
  // Starts the next line, handing the lines formed so far to the file when the block is full.
  void NextLine();
  // Writes one word alone on its line, followed by its comment.
  void WriteHeaderWord(PixelWord word, std::string_view comment);

  TextFile& file_;
  // Body lines being formed; they go to the file a block at a time.
  char lines_[kBlockLength + kBodyLineOverrun];
  char* next_ = lines_;
  char* lineEnd_ = lines_ + kWordsPerLine * kWordLength;
};

}  // namespace quillark
