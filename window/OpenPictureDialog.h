#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "picture/DrawnPicture.h"
#include "window/Component.h"

namespace quillark {

class TForm;

// The picture-open dialog: the system's default title, a list of files matching the chosen
// filter in any case, and a preview of the selected picture. It takes a typed name whether
// the file exists or not, and starts with the last chosen file and filter.
class TOpenPictureDialog final : public TComponent {
 public:
  explicit TOpenPictureDialog(TForm& owner);

  // Descriptions and patterns, each followed by the next with "|" between them:
  // "Bitmaps (*.bmp)|*.bmp|Jpeg (*.jpg)|*.jpg". Patterns within one entry are split by ";".
  void SetFilter(const std::string& filter);
  // How the preview opens a file.
  using PictureOpener = std::function<DrawnPicture(const std::string& path)>;
  void SetPreviewOpener(PictureOpener open) { open_ = std::move(open); }
  // Runs the dialog modally; true when the user chose a file.
  bool Execute();
  // The chosen file's full path.
  const std::string& FileName() const { return fileName_; }

 private:
  TForm& owner_;
  PictureOpener open_;
  std::vector<std::string> nameFilters_;
  size_t filterIndex_ = 0;
  std::string fileName_;
};

}  // namespace quillark
