#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "emit/DataWriter.h"
#include "emit/HexLines.h"
#include "io/TextFile.h"

namespace quillark {

// Writes an array of bytes as C source in the table's style: "const uint8_t NAME[] PROGMEM =",
// two spaces and the comment, the brace, then the bytes sixteen a line (kByteLines) and "};"
// right after the last byte; then the mask.
class ByteArrayWriter final : public DataWriter {
 public:
  // Writes the declaration and the brace.
  ByteArrayWriter(TextFile& file, std::string_view arrayName, std::string_view comment);

  void Take(const DataUnit* bytes, size_t count) override { bytes_.Take(bytes, count); }
  void Close(const std::vector<uint8_t>* mask) override;
  size_t Units() const override { return bytes_.Count(); }

 private:
  TextFile& file_;
  std::string_view arrayName_;
  HexLines bytes_;
};

}  // namespace quillark
