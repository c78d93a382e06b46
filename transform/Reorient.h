#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "picture/RowSource.h"
#include "transform/Orientation.h"

namespace quillark {

// The picture turned by quarter turns and mirrored, its pixels as they are. A horizontal
// mirror alone streams, each row reversed as it comes; any orientation that takes a row of
// the result from several rows of the source (a quarter turn, a vertical mirror) holds the
// picture's pixels once, 4 bytes a pixel (the alpha in the colour's unused top byte), from the
// first pass on, and serves every later pass from them.
class Reorient final : public RowSource {
 public:
  Reorient(std::unique_ptr<RowSource> source, Orientation orientation);

  Extent Size() const override;
  void ReadRows(RowSink& sink) override;
  // The source's: the same pixels, elsewhere.
  std::vector<uint32_t> FilePalette() override { return source_->FilePalette(); }
  // The source's: what was amiss in reading it is amiss here.
  std::string Warning() const override { return source_->Warning(); }

 private:
  void Hold();

  std::unique_ptr<RowSource> source_;
  Orientation orientation_;
  Extent sourceSize_;
  bool held_ = false;
  std::vector<uint32_t> pixels_;  // 0xAABBGGRR
  bool anyAlpha_ = false;         // a row came with alpha: the rows go on with it
};

}  // namespace quillark
