#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "format/PixelWord.h"

namespace quillark {

// What a table's words can say, and the words before its first pixel. A classic table starts
// with one size word, the width in its high byte and the height in its low byte. An extended
// table starts with 0x0000, which no classic table can start with, then its format word, its
// width and its height.
constexpr int kMaxClassicSide = 255;     // a byte of the size word
constexpr int kMaxExtendedSide = 65535;  // a word
// A run's count is one word; a longer stretch of one colour is written as several runs.
constexpr uint32_t kMaxRunLength = 65535;

// The first word of an extended table.
constexpr PixelWord kExtendedMark = 0x0000;
// The format word: the pixels' format in its high byte, how they are stored in its low byte.
constexpr PixelWord kFormatRgb565 = 0x5100;
constexpr PixelWord kFormatCompressed = 0x0001;
constexpr PixelWord kFormatSwapped = 0x0002;

constexpr int kClassicHeaderWords = 1;
constexpr int kExtendedHeaderWords = 4;

// The header of the table of one picture: classic while each side fits a byte, unless the
// extended header is asked for.
class TableLayout {
 public:
  // Sides of 1 to kMaxExtendedSide pixels.
  TableLayout(int width, int height, bool compressed, bool swapBytes, bool askExtended);

  bool Extended() const { return extended_; }
  bool Compressed() const { return compressed_; }
  bool Swapped() const { return swapBytes_; }
  // The words before the first pixel word, in the table's order.
  std::span<const PixelWord> Header() const {
    return {header_.data(), static_cast<size_t>(HeaderWords())};
  }
  int HeaderWords() const { return extended_ ? kExtendedHeaderWords : kClassicHeaderWords; }

 private:
  bool compressed_;
  bool swapBytes_;
  bool extended_;
  std::array<PixelWord, kExtendedHeaderWords> header_{};
};

}  // namespace quillark
