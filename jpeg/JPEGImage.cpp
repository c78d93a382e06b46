#include "jpeg/JPEGImage.h"

#include "io/FileStream.h"
#include "jpeg/PictureDecoder.h"

namespace quillark {

void TJPEGImage::LoadFromFile(const std::string& path) {
  std::vector<uint8_t> bytes = TFileStream(path).ReadAll();
  const jpeg::PictureSize size = jpeg::ReadPictureSize(bytes);
  bytes_ = std::move(bytes);
  width_ = size.width;
  height_ = size.height;
  visible_.reset();
}

const Raster& TJPEGImage::Visible() {
  if (!visible_) visible_ = jpeg::DecodeVisiblePart(bytes_, Area().width, Area().height);
  return *visible_;
}

}  // namespace quillark
