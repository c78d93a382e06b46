#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "format/PaletteDepth.h"
#include "picture/RowSink.h"

namespace quillark {

// The pixels of a picture whose colours fall in one box of colours, and what a palette needs
// of them: their count and sums.
struct ColourCell {
  static constexpr size_t kSamples = 8;
  // The first distinct colours and alphas (0xAABBGGRR) of its pixels, row by row: colours the
  // picture shows, of which a palette can be sure that they take some entry.
  std::array<uint32_t, kSamples> samples;
  uint32_t sampled;  // how many of samples
  uint64_t pixels;
  // Red, green and blue each times alpha, and alpha times 255, summed over its pixels: the
  // colour as it shows over black, which a display blends from.
  std::array<uint64_t, 4> premultiplied;
};

// Counts a picture's rows into cells, in the order they first appear row by row, in memory
// bounded by the number of cells, not by the picture's colours.
//
// A cell holds the pixels whose colours the depth shows alike (each channel at the level
// nearest to it, the lower on a tie: one cell for each RGB565 word, or for each colour with its
// alpha at 8 bits). When a picture's colours make more than kMaxCells cells, the cells grow:
// one bit less of blue, red, alpha (with alpha) and green in turn, until they fit. The cells are
// then the same whatever the order of the pixels. With `withAlpha` a colour is its RGB value and
// its alpha together; without, every pixel counts as opaque (alpha 255), for tables that keep no
// transparency.
class ColourCensus final : public RowSink {
 public:
  static constexpr size_t kMaxCells = 16384;

  ColourCensus(int width, const PaletteDepth& depth, bool withAlpha);

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override;

  const std::vector<ColourCell>& Cells() const { return cells_; }
  // Whether each cell holds one colour as the depth shows it: EntryColour of any sample.
  bool Exact() const { return dropped_ == std::array<int, 4>{}; }
  const PaletteDepth& Depth() const { return depth_; }
  bool WithAlpha() const { return withAlpha_; }

 private:
  size_t CellOf(uint32_t colour);
  void Grow();
  void MakeKeys();

  int width_;
  PaletteDepth depth_;
  bool withAlpha_;
  std::array<int, 4> dropped_{};  // the low bits of each channel's level the cells ignore
  int nextDropped_ = 0;
  // A channel's value to its part of a cell's key: the level the cells keep, in its byte.
  std::array<std::array<uint32_t, 256>, 4> keyOf_;
  std::vector<ColourCell> cells_;
  std::vector<uint32_t> keys_;  // each cell's key
  // Open addressing: a cell's index plus one, 0 where no cell is.
  std::vector<uint32_t> slots_;
  uint32_t lastColour_ = 0;
  size_t lastCell_ = 0;
  bool anyColour_ = false;
};

}  // namespace quillark
