#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "format/ByteSink.h"
#include "io/TextFile.h"

namespace quillark {

// Writes an array of bytes as C source in the table's style: "const uint8_t NAME[] PROGMEM =",
// two spaces and the comment, the brace, then "0xHH," sixteen a line in upper-case hex with CR
// LF line ends, and "};" right after the last byte (on a line of its own after a full line).
class ByteArrayWriter final : public ByteSink {
 public:
  // Writes the declaration and the brace.
  ByteArrayWriter(TextFile& file, std::string_view arrayName, std::string_view comment);

  void TakeBytes(const uint8_t* bytes, size_t count) override;
  // Writes the last line and the closing.
  void Close();

 private:
  static constexpr int kBytesPerLine = 16;
  static constexpr int kByteLength = 5;  // "0xAB,"

  TextFile& file_;
  char line_[kBytesPerLine * kByteLength + 2];
  int onLine_ = 0;
};

}  // namespace quillark
