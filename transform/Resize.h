#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "picture/RowSource.h"
#include "transform/Filter.h"
#include "transform/Rectangle.h"
#include "transform/ResizeWeights.h"

namespace quillark {

// The picture scaled to `scaled` through a filter, of which the rectangle `part` is made: a
// horizontal pass over each source row, then a vertical pass over the rows it made, each
// weighing the pixels as ResizeWeights says (20 bits below the point) on the picture's own
// sRGB-encoded values with premultiplied alpha: each colour channel multiplied by the pixel's
// alpha, round(c * a / 255), before the passes, each pass's result rounded to the nearest
// integer (halves up) and held to 0..255. A pixel of the result goes on with its colour
// divided by its alpha again, min(255, round(c * 255 / a)), halves up, and colour 0 where the
// alpha is 0; a picture without alpha stays without it.
//
// Streams: it holds only the horizontal pass's rows that the vertical taps of the next row to
// make reach, as many as the longest vertical tap list, never the picture.
class Resize final : public RowSource {
 public:
  // Filter is Lanczos, Box or Bilinear; `part` lies within the scaled picture.
  Resize(std::unique_ptr<RowSource> source, Extent scaled, Rectangle part, Filter filter);

  Extent Size() const override { return part_.Size(); }
  void ReadRows(RowSink& sink) override;
  // None: the filters make colours that the picture had not.
  std::vector<uint32_t> FilePalette() override { return {}; }
  // The source's: what was amiss in reading it is amiss here.
  std::string Warning() const override { return source_->Warning(); }

 private:
  std::unique_ptr<RowSource> source_;
  int sourceWidth_;
  Rectangle part_;
  ResizeWeights horizontal_;
  ResizeWeights vertical_;
};

}  // namespace quillark
