#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "format/Dither.h"
#include "format/IndexQuantiser.h"
#include "format/LvglFormat.h"
#include "picture/RowSink.h"
#include "format/ErrorDiffusion.h"
#include "format/PixelWord.h"

namespace quillark {

// Takes a picture's rows, `width` colours each, from the top, and lays them out as an LVGL
// image's data in the format's layout and LVGL's byte order. The colours come composited
// where the format has no alpha and as the file holds them where it has. RGB565 drops each
// channel's low bits, or dithers as asked; alpha below 8 bits keeps its top bits; luma is the
// level formats' (format/Luma.h); indices are those of the nearest palette entry over colour
// and alpha, dithered as asked. Rows that never come stay zero.
class LvglEncoder final : public RowSink {
 public:
  // `palette` (0xAABBGGRR, at most format.PaletteEntries()) for the indexed formats only.
  LvglEncoder(const LvglFormat& format, int width, int height, bool swapBytes, Dither dither,
              const std::vector<uint32_t>& palette = {});

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override;
  // Every plane, format.DataSize(width, height) bytes.
  const std::vector<uint8_t>& Data() const { return data_; }

 private:
  void PackWords(int y, const uint32_t* colours);
  void PutWord(uint8_t* at, PixelWord word) const;
  // Packs indexRow_ into the row's bytes, the leftmost value in the top bits.
  void PackBits(uint8_t* row) const;

  const LvglFormat& format_;
  int width_;
  int height_;
  bool swapBytes_;
  Dither dither_;
  std::optional<ErrorDiffusion> diffusion_;
  std::optional<IndexQuantiser> indices_;
  std::vector<PixelWord> words_;   // a row's RGB565 words
  std::vector<uint8_t> indexRow_;  // a row's values of 1 to 8 bits: alpha, or indices
  size_t rowsStart_;               // after the palette
  std::vector<uint8_t> data_;
};

}  // namespace quillark
