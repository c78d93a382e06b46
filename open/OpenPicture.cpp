#include "open/OpenPicture.h"

#include <memory>

#include "bmp/Bitmap.h"
#include "io/Path.h"
#include "jpeg/JPEGImage.h"

namespace quillark {
namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool ExtensionIs(std::string_view extension, std::string_view lowerCase) {
  if (extension.size() != lowerCase.size()) return false;
  for (size_t i = 0; i < extension.size(); ++i) {
    if (Lower(extension[i]) != lowerCase[i]) return false;
  }
  return true;
}

std::unique_ptr<TGraphic> NewReaderFor(std::string_view path, Extent area) {
  if (KindOf(path) == PictureKind::Bitmap) return std::make_unique<TBitmap>(area);
  return std::make_unique<TJPEGImage>(area);
}

}  // namespace

PictureKind KindOf(std::string_view path) {
  const std::string_view name = FileName(path);
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return PictureKind::Jpeg;
  return ExtensionIs(name.substr(dot + 1), "bmp") ? PictureKind::Bitmap : PictureKind::Jpeg;
}

DrawnPicture OpenPicture(const std::string& path) {
  auto surface = std::make_unique<TCanvas>();
  const std::unique_ptr<TGraphic> picture = NewReaderFor(path, TCanvas::kSize);
  picture->LoadFromFile(path);
  surface->Draw(0, 0, *picture);
  return {picture->Width(), picture->Height(), std::move(surface), picture->Warning()};
}

}  // namespace quillark
