#pragma once

#include <string>

#include "picture/Graphic.h"
#include "picture/Raster.h"

namespace quillark {

// A Windows bitmap. Loading decodes at once the part of the picture within the reader's area,
// reading no more of the file than that part needs.
class TBitmap final : public TGraphic {
 public:
  explicit TBitmap(Extent area) : TGraphic(area) {}

  // A zero-length file is a 0 x 0 picture. Raises EFOpenError, EReadError or
  // EInvalidGraphic and then keeps the picture it had.
  void LoadFromFile(const std::string& path) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  const Raster& Visible() override { return visible_; }

 private:
  int width_ = 0;
  int height_ = 0;
  Raster visible_;
};

}  // namespace quillark
