#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture/AlphaPlane.h"
#include "picture/Raster.h"
#include "picture/RowSink.h"

namespace quillark {

// A width and a height in pixels.
struct Extent {
  int width = 0;
  int height = 0;
};

// Where a picture is drawn: `height` rows of `width` colours, `stride` colours from one row to
// the next, taking the picture from its pixel (firstColumn, firstRow) on, and where the
// opacities of what is drawn go.
struct DrawingTarget {
  uint32_t* colours = nullptr;
  int stride = 0;
  int width = 0;
  int height = 0;
  int firstColumn = 0;
  int firstRow = 0;
  // Unless null, set to the size of the part drawn and, for a picture with transparency, its
  // opacities (emptied for one without).
  AlphaPlane* alpha = nullptr;
};

// A picture read from a file that can draw itself on a canvas. A reader is made for the part
// of its pictures that matters, their top-left `area`, and decodes no more than that.
class TGraphic {
 public:
  explicit TGraphic(Extent area) : area_(area) {}
  virtual ~TGraphic() = default;

  // Replaces the picture with the one in the file; on failure the picture stays as it was.
  virtual void LoadFromFile(const std::string& path) = 0;
  // The picture's natural size.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The picture's top-left part within the reader's area, decoded on first use.
  virtual const Raster& Visible() = 0;
  // Draws the visible part into the target, clipped to it; a reader that can decode straight
  // into the target does so, without keeping a raster. A failure may leave the target partly
  // drawn.
  virtual void DrawInto(const DrawingTarget& target);
  // Hands the rows of the picture's top-left part within the reader's area to the sink, from
  // the top, each min(Width(), area width) colours wide, min(Height(), area height) of them,
  // decoding as it goes. May be called again for another pass over the same rows. A failure
  // may come after some rows were handed over.
  virtual void ReadRows(RowSink& sink);
  // The palette the file's pixels index, for a picture stored as indices (a PNG of colour type
  // 3): every entry in the file's order, 0xAABBGGRR, its colour composited onto the background
  // as the pixels are and its alpha as the file gives it. Empty for a picture stored otherwise.
  // Reads the file when first asked; raises the reader's error when that fails.
  virtual std::vector<uint32_t> FilePalette() { return {}; }
  // Once decoded: why the picture may not look as meant (damaged data drawn as far as it
  // went), as a phrase for the user; empty when nothing was amiss.
  virtual std::string Warning() const { return ""; }

 protected:
  Extent Area() const { return area_; }

 private:
  Extent area_;
};

}  // namespace quillark
