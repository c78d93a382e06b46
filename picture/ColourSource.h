#pragma once

#include <cstdint>

namespace quillark {

// The read side of a drawing surface, all that a conversion may see of it.
class ColourSource {
 public:
  // The colours of row y from column 0 to count - 1, as 0x00BBGGRR; kInvalidColour where the
  // row lies outside the surface.
  virtual void ReadRow(int y, int count, uint32_t* colours) const = 0;

 protected:
  ~ColourSource() = default;
};

}  // namespace quillark
