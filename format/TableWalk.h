#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "format/Dither.h"
#include "picture/RowSink.h"
#include "format/ErrorDiffusion.h"
#include "format/PixelRows.h"
#include "format/PixelWord.h"

namespace quillark {

// The walk of a table: takes a picture's rows as its reader hands them over, packs each into
// pixel words, dithered as asked, and hands them on, so that no more than a row is held.
//
// The table is width x height pixels whatever the reader hands over: rows come `columns`
// colours wide (at most the width), and the pixels right of them, rows past the height and
// rows the reader never handed over read as kInvalidColour, which packs to white.
class TableWalk final : public RowSink {
 public:
  TableWalk(int width, int height, int columns, Dither dither, PixelRows& out);

  // Rows must come from the top, y counting up from 0.
  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override;
  // Hands on the rows the reader did not hand over; the walk is then complete.
  void Finish();

 private:
  // Hands on rows of kInvalidColour until row `rows`.
  void PadRowsUpTo(int rows);
  void PackRow(const uint32_t* colours);

  int width_;
  int height_;
  int columns_;
  Dither dither_;
  PixelRows& out_;
  std::optional<ErrorDiffusion> diffusion_;
  int next_ = 0;  // the row to hand on next
  // A row padded to the width, when the reader's rows are narrower.
  std::vector<uint32_t> padded_;
  std::vector<PixelWord> words_;
};

}  // namespace quillark
