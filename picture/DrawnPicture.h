#pragma once

#include <memory>
#include <string>

#include "picture/Canvas.h"

namespace quillark {

// A picture drawn at the top-left corner of a white surface of its own.
struct DrawnPicture {
  // The picture's natural size, which may exceed the surface's.
  int width = 0;
  int height = 0;
  std::unique_ptr<TCanvas> surface;
  // The reader's warning about the drawing; empty when it had none.
  std::string warning;
};

}  // namespace quillark
