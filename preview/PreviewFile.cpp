#include "preview/PreviewFile.h"

#include <utility>

#include "preview/PreviewError.h"

namespace quillark {

PreviewFile::PreviewFile(std::string path, int width, int height, bool compressed, bool swapped)
    : path_(std::move(path)) {
  Try([&] {
    file_.Assign(path_);
    file_.Rewrite();
    png_.emplace(width, height, file_);
    table_.emplace(width, height, compressed, swapped, *png_);
  });
}

void PreviewFile::TakeWord(PixelWord word) {
  if (!failure_) Try([&] { table_->TakeWord(word); });
}

void PreviewFile::Finish() {
  if (!failure_) {
    Try([&] {
      table_->Finish();
      png_->Finish();
      file_.Close();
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
    // The table beside it was written; say which file failed.
    failure_ = std::make_exception_ptr(
        EPreview("Cannot write the preview \"" + path_ + "\": " + error.Message()));
  }
  if (failure_) file_.Abandon();
}

}  // namespace quillark
