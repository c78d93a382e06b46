#include "preview/PreviewFile.h"

#include "io/TextFile.h"
#include "preview/PngEncoder.h"
#include "preview/PreviewError.h"
#include "preview/TablePicture.h"

namespace quillark {

void WritePreview(const std::string& path, const std::vector<uint16_t>& words, bool compressed,
                  bool swapped) {
  const std::string png = EncodePng(TablePicture(words, compressed, swapped));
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

}  // namespace quillark
