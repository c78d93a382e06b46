#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "format/DataSink.h"
#include "io/TextFile.h"
#include "picture/Graphic.h"
#include "picture/RowSink.h"
#include "preview/PngEncoder.h"
#include "preview/ReadBack.h"

namespace quillark {

// The PNG of what a table shows, made from the table's data as it is written (a ReadBack) and
// written to `path` through a temporary file that replaces any earlier one only once Commit()
// puts it in place; of several tables of one size (an animation's frames), each below the one
// before. Its file is created at once, so that a name the file system refuses is known before
// anything else is written; a failure after that waits for Finish(), so that the table is
// written whatever becomes of its preview.
class PreviewFile final : public DataSink {
 public:
  // For `tables` tables of `size`. Throws EPreview when the file cannot be created.
  PreviewFile(std::string path, Extent size, int tables = 1);

  // Where the read-back hands the rows it reads: the PNG takes each table's after the rows of
  // the one before.
  RowSink& Rows() { return *png_; }
  // Reads the next table's data back with it, once the read-back of the one before finished.
  void ReadBackWith(std::unique_ptr<ReadBack> readBack);
  // The table's data, handed to the read-back.
  void Take(const DataUnit* units, size_t count) override;
  // After the last table's last unit: ends the PNG and finishes its file. Throws EPreview.
  void Finish();
  // Puts the finished file in its place.
  void Commit() { file_.Commit(); }

 private:
  // Keeps the first failure for Finish().
  template <typename Step>
  void Try(Step step);

  std::string path_;
  TextFile file_;
  std::optional<PngEncoder> png_;
  std::unique_ptr<ReadBack> readBack_;
  std::exception_ptr failure_;
};

}  // namespace quillark
