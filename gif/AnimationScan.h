#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "io/FileStream.h"
#include "picture/Graphic.h"

namespace quillark::gif {

// What a walk over a GIF file's blocks finds, decoding no pixel: enough to check what its
// frames cost before they are decoded, and what every frame shares.
struct Animation {
  Extent screen;
  // The screen before the first frame: the global colour table's background colour, an index
  // past the table taking its last entry, or transparent (0) when the first frame has a
  // transparent index or there is no global table.
  uint32_t initial = 0;
  // Each frame's delay in hundredths of a second, one for each frame whose blocks are whole.
  std::vector<uint16_t> delays;
  // Whether any pixel of any frame may be transparent: there is no global table (so the screen
  // starts transparent), a frame has a transparent index, or a frame before the last clears
  // its area.
  bool hasTransparency = false;
  // The one colour table all pixels of every frame take their colours from, in its order,
  // 0xAABBGGRR, the transparent index's entry 0 (transparent black); empty when the frames use
  // more than one table or transparent index, or when pixels may be transparent without a
  // transparent index to stand for them.
  std::vector<uint32_t> palette;
  // Why the frames end before the file says they do, when its blocks are damaged after a
  // first whole frame; empty when they are not.
  std::string damage;
};

// Walks the file from its start to its trailer, checking the frames' cost as it goes (see
// DecodeBudget.h) and, at its end, what holding the screen's part within `visible` takes.
// Raises EGIF when the file is refused or damaged before its first frame is whole.
Animation ScanAnimation(TFileStream& stream, Extent visible);

}  // namespace quillark::gif
