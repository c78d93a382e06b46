#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "picture/Graphic.h"

namespace quillark {

// A JPEG picture. Loading reads the whole file and its header; the pixels are decoded the
// first time they are asked for, as release 6b of the IJG library decodes them. Errors of
// the decoder raise EJPEG with its message number.
class TJPEGImage final : public TGraphic {
 public:
  explicit TJPEGImage(Extent area) : TGraphic(area) {}

  // EFOpenError when the file cannot be opened, EJPEG when its header does not read; either
  // way the picture stays as it was.
  void LoadFromFile(const std::string& path) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // A failed decode leaves the picture loaded and undecoded: it fails again next time.
  const Raster& Visible() override;

 private:
  std::vector<uint8_t> bytes_;
  int width_ = 0;
  int height_ = 0;
  std::optional<Raster> visible_;
};

}  // namespace quillark
