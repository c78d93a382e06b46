#pragma once

#include <memory>
#include <optional>
#include <string>

#include "io/FileStream.h"
#include "picture/Graphic.h"

namespace quillark {

// A JPEG picture. Loading opens the file and reads its header; the pixels are decoded when
// they are asked for, as release 6b of the IJG library decodes them, from the file kept open
// since the load. Errors of the decoder raise EJPEG with its message number.
class TJPEGImage final : public TGraphic {
 public:
  // Without `ditherGrey`, a grey picture's samples as decoded rather than dithered to the 236
  // levels of the 6b decoder's quantiser: for tables that choose grey levels of their own.
  explicit TJPEGImage(Extent area, bool ditherGrey = true)
      : TGraphic(area), ditherGrey_(ditherGrey) {}

  // EFOpenError when the file cannot be opened, EJPEG when its header does not read,
  // EFReadError when reading it fails; either way the picture stays as it was.
  void LoadFromFile(const std::string& path) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // A failed decode leaves the picture loaded and undecoded: it fails again next time.
  const Raster& Visible() override;
  // Decodes the rows anew each time, as they are handed over, unless Visible() holds them.
  void ReadRows(RowSink& sink) override;
  std::string Warning() const override { return warning_; }

 private:
  void KeepWarning(const std::string& decoderWarning);

  bool ditherGrey_;
  std::unique_ptr<TFileStream> file_;
  int width_ = 0;
  int height_ = 0;
  std::optional<Raster> visible_;
  std::string warning_;
};

}  // namespace quillark
