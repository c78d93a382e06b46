#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "picture/RowSource.h"
#include "transform/Rectangle.h"

namespace quillark {

// The picture placed on a canvas of wholly transparent pixels (colour 0, alpha 0), its
// top-left pixel at (left, top). Rows always come with alpha, the picture's pixels opaque
// where it has none. Streams.
class Pad final : public RowSource {
 public:
  // The picture lies wholly within the canvas.
  Pad(std::unique_ptr<RowSource> source, Extent canvas, int left, int top);

  Extent Size() const override { return canvas_; }
  void ReadRows(RowSink& sink) override;
  // The source's while it holds the margins' colour, 0x00000000; else none.
  std::vector<uint32_t> FilePalette() override;
  // The source's: what was amiss in reading it is amiss here.
  std::string Warning() const override { return source_->Warning(); }

 private:
  std::unique_ptr<RowSource> source_;
  Extent canvas_;
  Rectangle picture_;
};

}  // namespace quillark
