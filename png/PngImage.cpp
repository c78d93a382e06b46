#include "png/PngImage.h"

#include "png/PngFormat.h"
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
    const auto visible = [](int side, int picture) {
      return static_cast<int>(png::VisibleSide(side, static_cast<uint32_t>(picture)));
    };
    Raster raster{visible(Area().width, width_), visible(Area().height, height_), {}};
    raster.colours.assign(static_cast<size_t>(raster.width) * raster.height, background_);
    AlphaPlane alpha;
    png::DecodeVisiblePart(
        *stream_, Area(), background_,
        {raster.colours.data(), raster.width, raster.width, raster.height, 0, 0, &alpha});
    raster.alpha = std::move(alpha.values);
    visible_ = std::move(raster);
  }
  return *visible_;
}

void TPngImage::DrawInto(const DrawingTarget& target) {
  // Straight into the target, unless the raster is there already or the target wants the
  // picture from elsewhere than its top-left corner.
  if (visible_ || !stream_ || target.firstColumn != 0 || target.firstRow != 0) {
    TGraphic::DrawInto(target);
    return;
  }
  png::DecodeVisiblePart(*stream_, Area(), background_, target);
}

}  // namespace quillark
