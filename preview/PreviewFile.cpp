#include "preview/PreviewFile.h"

#include "io/TextFile.h"
#include "preview/IndexPicture.h"
#include "preview/LevelPicture.h"
#include "preview/PngEncoder.h"
#include "preview/PreviewError.h"
#include "preview/TablePicture.h"

namespace quillark {

namespace {

void WritePng(const std::string& path, const std::string& png) {
  try {
    TextFile file;
    file.Assign(path);
    file.Rewrite();
    file.Write(png);
    file.Close();
  } catch (const EInOutError& error) {
    // The table beside it was written; say which file failed.
    throw EPreview("Cannot write the preview \"" + path + "\": " + error.Message());
  }
}

}  // namespace

void WritePreview(const std::string& path, const std::vector<uint16_t>& words, bool compressed,
                  bool swapped) {
  WritePng(path, EncodePng(TablePicture(words, compressed, swapped)));
}

void WriteLevelPreview(const std::string& path, const std::vector<uint8_t>& bytes,
                       const LevelFormat& format, int width, int height, bool inverted) {
  WritePng(path, EncodePng(LevelPicture(bytes, format, width, height, inverted)));
}

void WriteIndexPreview(const std::string& path, const std::vector<uint8_t>& bytes,
                       const std::vector<uint16_t>& palette, const IndexFormat& format, int width,
                       int height) {
  WritePng(path, EncodePng(IndexPicture(bytes, palette, format, width, height)));
}

}  // namespace quillark
