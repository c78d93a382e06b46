#pragma once

#include <cstdint>

namespace quillark {

// The read side of a drawing surface, all that a conversion may see of it.
class ColourSource {
 public:
  // The colour at (x, y) as 0x00BBGGRR; kInvalidColour outside the surface.
  virtual uint32_t ColourAt(int x, int y) const = 0;

 protected:
  ~ColourSource() = default;
};

}  // namespace quillark
