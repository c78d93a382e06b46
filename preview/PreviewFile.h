#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "format/IndexFormat.h"
#include "format/LevelFormat.h"
#include "io/TextFile.h"
#include "preview/PngEncoder.h"
#include "preview/TableReadBack.h"
#include "format/TableWordSink.h"

namespace quillark {

// The PNG of what a table shows (TableReadBack), made from the table's words as they are
// written and written to `path` through a temporary file that replaces any earlier one only
// once Finish() has it complete. A failure waits for Finish(), so that the table is written
// whatever becomes of its preview.
class PreviewFile final : public TableWordSink {
 public:
  PreviewFile(std::string path, int width, int height, bool compressed, bool swapped);

  void TakeWord(PixelWord word) override;
  // After the table's last word. Throws EPreview.
  void Finish();

 private:
  // Keeps the first failure for Finish().
  template <typename Step>
  void Try(Step step);

  std::string path_;
  TextFile file_;
  std::optional<PngEncoder> png_;
  std::optional<TableReadBack> table_;
  std::exception_ptr failure_;
};

// Writes the PNG of what a level table's bytes show (LevelPicture) to `path`, through a
// temporary file that replaces any earlier one only once it is complete. Throws EPreview.
void WriteLevelPreview(const std::string& path, const std::vector<uint8_t>& bytes,
                       const LevelFormat& format, int width, int height, bool inverted);
// The same for an index table's bytes and palette (IndexPicture).
void WriteIndexPreview(const std::string& path, const std::vector<uint8_t>& bytes,
                       const std::vector<uint16_t>& palette, const IndexFormat& format, int width,
                       int height);

}  // namespace quillark
