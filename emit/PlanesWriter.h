#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "emit/ByteArrayWriter.h"
#include "emit/DataWriter.h"
#include "io/TextFile.h"

namespace quillark {

// Writes the two planes of a planes table as two byte arrays, each as ByteArrayWriter writes
// one: its first `planeBytes` bytes as NAME_black, the rest as NAME_colour, a blank line
// between them, then the mask (NAME_mask). The black plane's declaration is written at once.
class PlanesWriter final : public DataWriter {
 public:
  // The comments of the arrays' declarations: the black plane's, then the colour plane's.
  PlanesWriter(TextFile& file, std::string_view arrayName, size_t planeBytes,
               std::string_view blackComment, std::string colourComment);

  void Take(const DataUnit* bytes, size_t count) override;
  void Close(const std::vector<uint8_t>* mask) override;
  size_t Units() const override { return black_.Units() + (colour_ ? colour_->Units() : 0); }
  size_t LongestArray() const override { return planeBytes_; }

 private:
  void StartColourPlane();

  TextFile& file_;
  std::string_view arrayName_;
  size_t planeBytes_;
  std::string blackName_, colourName_, colourComment_;
  ByteArrayWriter black_;
  std::optional<ByteArrayWriter> colour_;
};

}  // namespace quillark
