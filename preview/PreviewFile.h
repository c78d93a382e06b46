#pragma once

#include <exception>
#include <optional>
#include <string>

#include "io/TextFile.h"
#include "preview/PngEncoder.h"
#include "preview/TableReadBack.h"
#include "table/TableWordSink.h"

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

}  // namespace quillark
