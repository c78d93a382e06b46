#pragma once

namespace quillark {

// How colours are brought down to the levels a table holds.
enum class Dither {
  None,       // each value to its level: RGB565 drops a channel's low bits
  Ordered,    // an 8 x 8 Bayer threshold added first (BayerMatrix.h)
  Diffusion,  // Floyd-Steinberg error diffusion
  Atkinson,   // Atkinson's diffusion, three quarters of the error kept; grey levels only
};

}  // namespace quillark
