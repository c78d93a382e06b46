#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture/Graphic.h"
#include "picture/RowSink.h"

namespace quillark {

// A picture as a conversion reads it: its size, and its rows as often as a stage asks for
// them. The colours are the picture's own (0x00BBGGRR, not composited onto a background), with
// each pixel's opacity beside them; the transforms take one source and are another.
class RowSource {
 public:
  virtual ~RowSource() = default;

  virtual Extent Size() const = 0;
  // Hands every row to the sink from the top, y counting up from 0, Size().width colours each,
  // Size().height rows in all, with their alpha (null for a picture without transparency).
  // May be called again for another pass over the same rows. A failure may come after some
  // rows were handed over.
  virtual void ReadRows(RowSink& sink) = 0;
  // The palette whose entries are every pixel's colour, in the file's order (0xAABBGGRR, not
  // composited), for a picture stored as indices; empty for any other. A transform that makes
  // new colours has none.
  virtual std::vector<uint32_t> FilePalette() = 0;
  // Once read: why the picture may not look as meant (damaged data read as far as it went), as
  // a phrase for the user; empty when nothing was amiss.
  virtual std::string Warning() const = 0;
};

}  // namespace quillark
