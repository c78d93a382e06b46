#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "emit/DataWriter.h"
#include "emit/HexLines.h"
#include "format/TableLayout.h"
#include "io/TextFile.h"

namespace quillark {

// Writes an RGB565 table as C source: the include of its header (none when `header` is
// empty), the declaration, the brace and its header words (TableLayout) a line each with their
// comments; then its body as it comes, eight words a line (kWordLines); then the closing and
// the mask, after what the file holds already.
class TableWriter final : public DataWriter {
 public:
  TableWriter(TextFile& file, std::string_view header, std::string_view arrayName,
              const TableLayout& layout);

  void Take(const DataUnit* words, size_t count) override { body_.Take(words, count); }
  void Close(const std::vector<uint8_t>* mask) override;
  size_t Units() const override { return headerWords_ + body_.Count(); }

 private:
  // Writes one word alone on its line, followed by its comment.
  void WriteHeaderWord(PixelWord word, std::string_view comment);

  TextFile& file_;
  std::string_view arrayName_;
  size_t headerWords_;
  HexLines body_;
};

}  // namespace quillark
