#pragma once

#include <string>

#include "platform/Raster.h"

namespace quillark {

// A picture read from a file that can draw itself on a canvas.
class TGraphic {
 public:
  virtual ~TGraphic() = default;

  // Replaces the picture with the one in the file; on failure the picture stays as it was.
  virtual void LoadFromFile(const std::string& path) = 0;
  // The picture's natural size.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The top-left part of the picture that a canvas can show (at most TCanvas::kWidth x
  // TCanvas::kHeight), decoded on first use.
  virtual const Raster& Visible() = 0;
};

}  // namespace quillark
