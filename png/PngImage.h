#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "io/FileStream.h"
#include "picture/Colour.h"
#include "picture/Graphic.h"

namespace quillark {

// A PNG picture. Loading reads its header and keeps the file open; the pixels are decoded when
// they are asked for, only those within the reader's area, each composited onto the
// background: row by row for ReadRows and DrawInto, kept for Visible. Every failure of the
// file raises EPNG.
class TPngImage final : public TGraphic {
 public:
  explicit TPngImage(Extent area, uint32_t background = kWhite)
      : TGraphic(area), background_(background) {}

  // EFOpenError when the file cannot be opened, EPNG when its header does not read or its
  // visible part would cost more than the reader's budget; either way the picture stays as
  // it was.
  void LoadFromFile(const std::string& path) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // A failed decode leaves the picture loaded and undecoded: it fails again next time.
  const Raster& Visible() override;
  void DrawInto(const DrawingTarget& target) override;
  // Decodes the file again from its start each time.
  void ReadRows(RowSink& sink) override;
  // Read up to the image data once a file is loaded, and kept.
  std::vector<uint32_t> FilePalette() override;

 private:
  // How many of a picture's `picture` columns (or rows) an area's side of `side` shows.
  static int VisibleSide(int side, int picture);

  uint32_t background_;
  std::unique_ptr<TFileStream> stream_;
  int width_ = 0;
  int height_ = 0;
  std::optional<Raster> visible_;
  std::optional<std::vector<uint32_t>> palette_;
};

}  // namespace quillark
