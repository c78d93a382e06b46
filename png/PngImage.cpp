#include "png/PngImage.h"

#include "png/VisiblePart.h"

namespace quillark {

void TPngImage::LoadFromFile(const std::string& path) {
  auto stream = std::make_unique<TFileStream>(path);
  const png::PngHeader header = png::ReadDecodableHeader(*stream, Area());
  stream_ = std::move(stream);
  width_ = static_cast<int>(header.width);
  height_ = static_cast<int>(header.height);
  visible_.reset();
}

const Raster& TPngImage::Visible() {
  if (!visible_) {
    if (!stream_) return visible_.emplace();
    visible_ = png::DecodeVisiblePart(*stream_, Area(), background_);
  }
  return *visible_;
}

}  // namespace quillark
