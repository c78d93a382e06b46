/*
 * Drives a table's data through a ReadBack into a PNG, holding back failures once the file is
 * open. ReadBackWith must supply a reader before Take or Finish uses it. The first failure kept in
 * failure_ abandons the file and turns later steps into no-ops, until Finish throws it.
 */
#include "preview/PreviewFile.h"

#include <utility>

#include "preview/PreviewError.h"

namespace quillark {
namespace {

EPreview WriteFailure(const std::string& path, const EInOutError& error) {
  // The table beside it was written; say which file failed.
  return EPreview("Cannot write the preview \"" + path + "\": " + error.Message());
}

}  // namespace

PreviewFile::PreviewFile(std::string path, Extent size, int tables) : path_(std::move(path)) {
  try {
    file_.Assign(path_);
    file_.Rewrite();
    // One PNG holds all the tables stacked: three of height 40 make it 120 high.
    png_.emplace(size.width, size.height * tables, file_);
  } catch (const EInOutError& error) {
    throw WriteFailure(path_, error);
  }
}

void PreviewFile::ReadBackWith(std::unique_ptr<ReadBack> readBack) {
  // The old reader must confirm its table was complete before it is replaced.
  if (readBack_ && !failure_) Try([&] { readBack_->Finish(); });
  readBack_ = std::move(readBack);
}

void PreviewFile::Take(const DataUnit* units, size_t count) {
  if (!failure_) Try([&] { readBack_->Take(units, count); });
}

void PreviewFile::Finish() {
  if (!failure_) {
    Try([&] {
      readBack_->Finish();
      png_->Finish();
      file_.Finish();
    });
  }
  if (failure_) std::rethrow_exception(failure_);
}

template <typename Step>
void PreviewFile::Try(Step step) {
  try {
    step();
  } catch (const EPreview&) {
    failure_ = std::current_exception();
  } catch (const EInOutError& error) {
    failure_ = std::make_exception_ptr(WriteFailure(path_, error));
  }
  // Exceptions of other types pass straight through to the caller and skip this.
  if (failure_) file_.Abandon();
}

}  // namespace quillark
