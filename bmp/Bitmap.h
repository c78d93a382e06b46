#pragma once

#include <memory>
#include <optional>
#include <string>

#include "bmp/BitmapHeader.h"
#include "bmp/ColourTable.h"
#include "io/FileStream.h"
#include "picture/Graphic.h"
#include "picture/Raster.h"

namespace quillark {

// A Windows bitmap. Loading reads and checks the headers and the colour table and keeps the
// file open; the rows within the reader's area are decoded each time they are read, reading
// no more of the file than they need.
class TBitmap final : public TGraphic {
 public:
  explicit TBitmap(Extent area) : TGraphic(area) {}

  // A zero-length file is a 0 x 0 picture. Raises EFOpenError, EReadError or
  // EInvalidGraphic (also for a run-length picture whose part within the area would take
  // more than kMaxRlePixels to decode) and then keeps the picture it had.
  void LoadFromFile(const std::string& path) override;
  int Width() const override { return header_.width; }
  int Height() const override { return header_.height; }
  // Built from ReadRows the first time it is asked for; a failed read leaves it unbuilt.
  const Raster& Visible() override;
  // Holds one row of the area's colours and 64 KiB of the file's rows (a longer row's bytes
  // within the area) while it decodes; a run-length picture, one index byte for each pixel of
  // the area instead. EFReadError when reading the file fails.
  void ReadRows(RowSink& sink) override;

 private:
  std::unique_ptr<TFileStream> stream_;  // none for a zero-length file
  BitmapHeader header_;
  ColourTable palette_;
  Extent visibleSize_;
  std::optional<Raster> visible_;
};

}  // namespace quillark
