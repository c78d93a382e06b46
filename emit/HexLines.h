#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "format/DataSink.h"
#include "io/TextFile.h"

namespace quillark {

// How an array's values stand in its C text: "0x", `digits` (2 or 4) upper-case hex digits and a
// comma each, `perLine` of them a line after `indent`, CR LF line ends; the closing "};" right
// after the last value, or with `closingLine` on a line of its own.
struct HexStyle {
  int digits;
  int perLine;
  std::string_view indent;
  bool closingLine;
};
// The tables' words and palettes: eight a line.
inline constexpr HexStyle kWordLines{4, 8, "", false};
// The byte arrays: sixteen a line.
inline constexpr HexStyle kByteLines{2, 16, "", false};
// LVGL's image data, as its own converters lay it out.
inline constexpr HexStyle kIndentedByteLines{2, 16, "  ", true};

// Writes values as hex lines of a style to a file, a block of lines at a time; lines of words
// are formatted sixteen bytes at a time where the processor can (BodyLine.h).
class HexLines final : public DataSink {
 public:
  HexLines(TextFile& file, HexStyle style);

  void Take(const DataUnit* units, size_t count) override;
  // Writes the last line and the closing.
  void Close();
  // The values taken so far.
  size_t Count() const { return count_; }

 private:
  void EndLine();
  // Hands the block to the file once it holds kLinesAtOnce lines.
  void MaybeFlush();

  static constexpr size_t kLinesAtOnce = 64;

  TextFile& file_;
  HexStyle style_;
  bool wholeWordLines_;  // whole lines may go through FormatBodyLines
  size_t lineLength_;
  std::vector<char> block_;
  size_t used_ = 0;  // of the block
  int onLine_ = 0;   // values on the line begun
  size_t count_ = 0;
};

}  // namespace quillark
