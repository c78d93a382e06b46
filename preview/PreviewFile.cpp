/*
 * Writes previews in two ways. PreviewFile streams a table's words through TableReadBack into
 * PngEncoder and on to the file, holding its first failure until Finish; the two free functions
 * read a whole table back first and throw at once. In both, the file is closed only after the
 * encoder has confirmed that it got every row.
 */
#include "preview/PreviewFile.h"

#include <cstddef>
#include <utility>

#include "preview/IndexPicture.h"
#include "preview/LevelPicture.h"
#include "preview/PreviewError.h"

namespace quillark {

PreviewFile::PreviewFile(std::string path, int width, int height, bool compressed, bool swapped)
    : path_(std::move(path)) {
  // The order matters: the encoder needs the opened file, and the read-back needs the encoder as
  // its sink.
  Try([&] {
    file_.Assign(path_);
    file_.Rewrite();
    png_.emplace(width, height, file_);
    table_.emplace(width, height, compressed, swapped, *png_);
  });
}

void PreviewFile::TakeWord(PixelWord word) {
  // After a failure in the constructor table_ may be empty, so this test also guards the
  // dereference.
  if (!failure_) Try([&] { table_->TakeWord(word); });
}

void PreviewFile::Finish() {
  if (!failure_) {
    Try([&] {
      // Reading the last words can still hand rows to the encoder, so its count of missing rows is
      // checked afterwards.
      table_->Finish();
      png_->Finish();
      file_.Close();
    });
  }
  if (failure_) std::rethrow_exception(failure_);
}

// Holds back only these two kinds of exception; others, such as a failed allocation, reach the
// caller directly.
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

namespace {

// Writes a picture made whole already, row by row, as the PNG at `path`.
void WritePng(const std::string& path, const Raster& picture) {
  // Declared before the encoder, which keeps a reference to it and so must be destroyed first.
  TextFile file;
  try {
    file.Assign(path);
    file.Rewrite();
    PngEncoder png(picture.width, picture.height, file);
    for (int y = 0; y < picture.height; ++y)
      png.TakeRow(y, &picture.colours[static_cast<size_t>(y) * picture.width], nullptr);
    png.Finish();
    file.Close();
  } catch (const EInOutError& error) {
    // The table beside it was written; say which file failed.
    throw EPreview("Cannot write the preview \"" + path + "\": " + error.Message());
  }
}

}  // namespace

void WriteLevelPreview(const std::string& path, const std::vector<uint8_t>& bytes,
                       const LevelFormat& format, int width, int height, bool inverted) {
  // The picture is complete before WritePng opens the file, so a table that does not read back
  // leaves the path untouched.
  WritePng(path, LevelPicture(bytes, format, width, height, inverted));
}

void WriteIndexPreview(const std::string& path, const std::vector<uint8_t>& bytes,
                       const std::vector<uint16_t>& palette, const IndexFormat& format, int width,
                       int height) {
  WritePng(path, IndexPicture(bytes, palette, format, width, height));
}

}  // namespace quillark
