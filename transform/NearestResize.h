#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "picture/RowSource.h"
#include "transform/Rectangle.h"

namespace quillark {

// The picture scaled to `scaled` by copying pixels, of which the rectangle `part` is made:
// pixel (x, y) of the scaled picture is source pixel (floor((x + 0.5) * W / scaled width),
// floor((y + 0.5) * H / scaled height)), its four channels as they are. Streams: each source
// row makes the rows of the result that copy it, as it comes.
class NearestResize final : public RowSource {
 public:
  // `part` lies within the scaled picture.
  NearestResize(std::unique_ptr<RowSource> source, Extent scaled, Rectangle part);

  Extent Size() const override { return part_.Size(); }
  void ReadRows(RowSink& sink) override;
  // The source's: every pixel is one of the picture's.
  std::vector<uint32_t> FilePalette() override { return source_->FilePalette(); }
  // The source's: what was amiss in reading it is amiss here.
  std::string Warning() const override { return source_->Warning(); }

 private:
  std::unique_ptr<RowSource> source_;
  Rectangle part_;
  std::vector<int> columns_;  // the source column of each column of the result
  std::vector<int> rows_;     // the source row of each row of the result
};

}  // namespace quillark
