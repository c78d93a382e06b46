#pragma once

#include <cstdint>
#include <string>

namespace quillark {

// The first stage of a format: what each pixel becomes, one value a pixel (an RGB565 word, a
// grey level, a palette index, an alpha level, or the colour itself where the format keeps it
// whole).
class Quantiser {
 public:
  virtual ~Quantiser() = default;

  // Row y's values, `width` of them; rows come in order from 0. The colours (0x00BBGGRR) are
  // composited onto the background unless the format keeps alpha; `alpha` may be null (opaque).
  virtual void Quantise(int y, const uint32_t* colours, const uint8_t* alpha, uint32_t* values) = 0;
  // Once every row is quantised: what the values show otherwise than the picture meant, as a
  // phrase for the user; empty when nothing is amiss.
  virtual std::string Warning() const { return {}; }
};

}  // namespace quillark
