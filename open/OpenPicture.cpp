#include "open/OpenPicture.h"

#include <memory>

#include "bmp/Bitmap.h"
#include "gif/GifImage.h"
#include "io/Path.h"
#include "jpeg/JPEGImage.h"
#include "png/PngImage.h"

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

std::unique_ptr<TGraphic> NewReaderFor(std::string_view path, Extent area,
                                       const OpenOptions& options) {
  switch (KindOf(path)) {
    case PictureKind::Bitmap:
      return std::make_unique<TBitmap>(area);
    case PictureKind::Png:
      return std::make_unique<TPngImage>(area, options.background);
    case PictureKind::Gif:
      return std::make_unique<TGifImage>(area, options.background);
    case PictureKind::Jpeg:
      break;
  }
  return std::make_unique<TJPEGImage>(area, options.ditherGreyJpeg);
}

}  // namespace

PictureKind KindOf(std::string_view path) {
  const std::string_view name = FileName(path);
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return PictureKind::Jpeg;
  const std::string_view extension = name.substr(dot + 1);
  if (ExtensionIs(extension, "bmp")) return PictureKind::Bitmap;
  if (ExtensionIs(extension, "png")) return PictureKind::Png;
  if (ExtensionIs(extension, "gif")) return PictureKind::Gif;
  return PictureKind::Jpeg;
}

DrawnPicture OpenPicture(const std::string& path, const OpenOptions& options) {
  auto surface = std::make_unique<TCanvas>();
  const std::unique_ptr<TGraphic> picture = NewReaderFor(path, TCanvas::kSize, options);
  picture->LoadFromFile(path);
  surface->Draw(0, 0, *picture);
  return {picture->Width(), picture->Height(), std::move(surface), picture->Warning()};
}

Extent PictureSize(const std::string& path, const OpenOptions& options) {
  const std::unique_ptr<TGraphic> picture = NewReaderFor(path, {1, 1}, options);
  picture->LoadFromFile(path);
  return {picture->Width(), picture->Height()};
}

std::unique_ptr<TGraphic> OpenForConversion(const std::string& path, Extent size,
                                            const OpenOptions& options) {
  std::unique_ptr<TGraphic> picture = NewReaderFor(path, size, options);
  picture->LoadFromFile(path);
  return picture;
}

}  // namespace quillark
