#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "format/Dither.h"
#include "lvgl/LvglFormat.h"
#include "picture/RowSink.h"
#include "table/ErrorDiffusion.h"
#include "table/PixelWord.h"

namespace quillark {

// Takes a picture's rows, `width` colours each, from the top, and lays them out as an LVGL
// image's data in the format's layout and LVGL's byte order. The colours come composited
// where the format has no alpha and as the file holds them where it has. RGB565 drops each
// channel's low bits, or dithers as asked; alpha below 8 bits keeps its top bits; luma is the
// level formats' (format/Luma.h). Rows that never come stay zero.
class LvglEncoder final : public RowSink {
 public:
  LvglEncoder(const LvglFormat& format, int width, int height, bool swapBytes, Dither dither);

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override;
  // Every plane, format.DataSize(width, height) bytes.
  const std::vector<uint8_t>& Data() const { return data_; }

 private:
  void PackWords(int y, const uint32_t* colours);
  void PutWord(uint8_t* at, PixelWord word) const;

  const LvglFormat& format_;
  int width_;
  int height_;
  bool swapBytes_;
  Dither dither_;
  std::optional<ErrorDiffusion> diffusion_;
  std::vector<PixelWord> words_;  // a row's RGB565 words
  std::vector<uint8_t> data_;
};

}  // namespace quillark
